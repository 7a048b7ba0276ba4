#pragma once
// The title scene: splash, voice download, language page, title page with new game, new game plus
// and continue, the confirmation and the pad-layout choice.
#include <memory>
#include <string>

#include "engine/menu.hpp"
#include "engine/net.hpp"
#include "engine/node.hpp"

namespace engine {
class Label;
class Sprite;
class Store;
}  // namespace engine

namespace ril {

class Common;
class Common_data;
class Newgame;

// The title's nodes and state; reset by Newgame::createScene. The pointers are cleared when the
// title layer that set them is destroyed.
struct Newgamecls {
    engine::Scene* scene = nullptr;
    Newgame* layer = nullptr;
    engine::Store* store = nullptr;
    Common_data* data = nullptr;
    engine::Menu* menu = nullptr;        // new game, new game plus, continue
    engine::Menu* menu2 = nullptr;       // yes / no
    engine::Menu* menu3 = nullptr;       // pad layouts
    engine::Menu* menu4 = nullptr;       // skip the download
    engine::MenuItemImage* phbtn1 = nullptr;
    engine::MenuItemImage* phbtn2 = nullptr;
    engine::MenuItemImage* phbtn3 = nullptr;
    engine::Menu* lang_menu = nullptr;
    engine::Sprite* mes_img = nullptr;
    engine::Sprite* splash = nullptr;
    engine::Sprite* title_img = nullptr;
    engine::Sprite* pad_caption = nullptr;
    engine::Sprite* pad_preview = nullptr;
    engine::Label* notice = nullptr;
    engine::Label* progress = nullptr;
    int skip_flg = 0;
    Common* com = nullptr;
};
extern Newgamecls n1;

class Newgame : public engine::Layer {
public:
    Newgame();
    ~Newgame() override;

    static engine::Scene* createScene();
    static Newgame* create();
    bool init();

    // "title_mes%d.png", or its English twin while "english" is set.
    static std::string set_img_mes(int n);

    void PushLanguage(engine::Node* sender);
    void PushSelect(engine::Node* sender);
    void PushSelect2(engine::Node* sender);
    void PushSelect3(engine::Node* sender);
    void PushSelect4(engine::Node* sender);
    void event_set();
    void event_set2();
    void event_set3();
    void Start_Visible();

    // Voice download (one archive per request).
    void Sound_Request_Start(const std::string& address);
    void httpCallBackResponse(const engine::HttpResponse& response);

    int select_flg = 0;   // 1 while the question is open or a continue runs: menus ignored
    int select_no = 0;    // which question is open: 1 new game, 2 new game plus
    int dl_done = 0;      // archives unpacked during this visit
    int dl_remain = 0;    // 14 - "sound_data_version" at the build
    int dl_target = 0;    // 14
    int lang_no = 0;      // language button pressed: 1 Japanese, 2 English
    int splash_step = 0;  // how many splash actions have ended

private:
    void Download_Visible();
    void Set_Progress();
    void Download_Failed();
    void Pad_Select(int n);

    std::unique_ptr<Common> com_;
    std::unique_ptr<Common_data> data_;
    // Pending responses hold this weakly: once the title is gone they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Registers the title under "Newgame" in the scene registry (the placeholders' way back).
void register_title_scene();

}  // namespace ril
