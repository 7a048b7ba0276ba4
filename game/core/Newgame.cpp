/*
 * Builds the title page once, with its nodes hidden, and then moves through its stages by
 * switching their visibility. The splash fades in and out, then either the voice download or the
 * language page follows, and the language choice leads to the title page. Button handlers and
 * timed callbacks drive these steps, sharing the nodes through n1 and the progress through members
 * such as select_flg and splash_step. Choices that must outlast the scene go into the store and
 * are flushed. A confirmed new game resets the data and opens the first map.
 */
#include "game/core/Newgame.hpp"

#include <cstdio>

#include "engine/actions.hpp"
#include "engine/files.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/sprite.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Continue.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/LangTables.hpp"
#include "game/core/VersionUp.hpp"
#include "game/core/VoiceDownload.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

// com and data are borrowed from the layer's unique_ptrs, so they must not be used once that layer
// is gone.
Newgamecls n1;

namespace {

constexpr const char* kFont = "Verdana-Bold";
constexpr float kLabelSize = 20;
constexpr float kOutline = 7;
constexpr float kSplashFade = 3.0f;
constexpr float kWaitNotice = 0.5f;
constexpr float kQuestionFade = 0.2f;
constexpr float kShrineFade = 2.0f;

constexpr const char* kNoticeEng =
    "The voice file is being downloaded.\nPlease wait a moment.\n\nThe size is too big, it might take\n3 to 5 minutes "
    "to finish.";
constexpr const char* kNoticeJp =
    "ボイスファイルをダウンロードしています。\nしばらくお待ちください。\n\nサイズが大きいため、通信環境によっては\n３"
    "分〜５分ほどかかる場合があります。";
constexpr const char* kWaitText = "しばらくお待ちください。\n\nPlease wait a moment.";

engine::Label* make_label(const std::string& text) {
    engine::Label* l = engine::Label::create(text, kFont, kLabelSize);
    l->set_alignment(engine::HAlign::Center);
    l->set_color({255, 255, 255, 255});
    l->set_outline(kOutline, {0, 0, 0, 255});
    return l;
}

// The tag is what lets several buttons share one handler, so it has to match the numbers that
// handler tests.
engine::MenuItemImage* item(const std::string& normal, const std::string& pressed, int tag, Newgame* self,
                            void (Newgame::*fn)(engine::Node*)) {
    engine::MenuItemImage* it = engine::MenuItemImage::create(normal, pressed, self, fn);
    it->set_tag(tag);
    return it;
}

// In UTF-8 the Japanese form takes 27 bytes besides its numbers, so two ints of up to 11
// characters each still fit the buffer.
std::string progress_text(int done, int remain) {
    char buf[64];
    std::snprintf(buf, sizeof buf, english() ? "Download %d/%d 終了" : "ダウンロード %d/%d 終了", done, remain);
    return buf;
}

}  // namespace

Newgame::Newgame() = default;

Newgame::~Newgame() {
    // A title built later may already have put its own nodes into n1; the test keeps the end of an
    // older layer from wiping them.
    if (n1.layer == this) n1 = Newgamecls{};
}

engine::Scene* Newgame::createScene() {
    // The reset has to come before create(), because init() fills n1 with the new nodes.
    n1 = Newgamecls{};
    n1.store = &engine::store();
    engine::Scene* scene = engine::Scene::create();
    n1.scene = scene;
    Newgame* layer = Newgame::create();
    if (layer) scene->add_child(layer);
    return scene;
}

Newgame* Newgame::create() {
    Newgame* layer = engine::make<Newgame>();
    // A layer that fails its set-up stays in the release pool and goes at the end of the frame.
    return layer->init() ? layer : nullptr;
}

std::string Newgame::set_img_mes(int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, english() ? "title_mes%d_eng.png" : "title_mes%d.png", n);
    return buf;
}

bool Newgame::init() {
    com_ = std::make_unique<Common>();
    data_ = std::make_unique<Common_data>();
    n1.layer = this;
    n1.com = com_.get();
    n1.data = data_.get();
    // Covers a layer made through create() alone, without createScene having set the store.
    if (!n1.store) n1.store = &engine::store();

    set_int(stored::msize, 26);
    flush();
    dl_target = kVoiceArchiveCount;
    select_flg = 0;
    dl_done = 0;
    n1.skip_flg = 0;
    lang_no = 0;
    // Stays fixed for the visit while dl_done rises: with 3 archives stored, the display starts at
    // 0/11 and moves to 1/11 after the next one.
    dl_remain = kVoiceArchiveCount - get_int(stored::sound_data_version);

    n1.title_img = engine::Sprite::create("title0.png");
    n1.title_img->set_position(175, 900);
    n1.title_img->set_visible(false);
    add_child(n1.title_img, 0);
    n1.pad_caption = engine::Sprite::create("title2.png");
    n1.pad_caption->set_position(175, 520);
    n1.pad_caption->set_visible(false);
    add_child(n1.pad_caption, 0);

    n1.lang_menu = engine::Menu::create({item("lang_jp.png", "lang_jp.png", 1, this, &Newgame::PushLanguage),
                                         item("lang_eng.png", "lang_eng.png", 2, this, &Newgame::PushLanguage)});
    n1.lang_menu->align_items_horizontally(30);
    n1.lang_menu->set_position(320, 730);
    n1.lang_menu->set_visible(false);
    add_child(n1.lang_menu, 0);

    // Tags follow the meaning, not the position: new game is 1, continue 2 and new game plus 3,
    // although plus is placed between the other two. PushSelect relies on these numbers.
    auto* newgame = item("newgame.png", "newgame_push.png", 1, this, &Newgame::PushSelect);
    float spacing = 80;
    // With opning at 0 there is only new game. Otherwise continue is added, and gameclear at 1
    // adds new game plus as well, with tighter spacing for three buttons.
    if (get_int(stored::opning) == 0) {
        n1.menu = engine::Menu::create({newgame});
    } else {
        auto* cont = item("continue.png", "continue_push.png", 2, this, &Newgame::PushSelect);
        if (get_int(stored::gameclear) == 1) {
            auto* plus = item("newgameplus.png", "newgameplus_push.png", 3, this, &Newgame::PushSelect);
            n1.menu = engine::Menu::create({newgame, plus, cont});
            spacing = 50;
        } else {
            n1.menu = engine::Menu::create({newgame, cont});
        }
    }
    n1.menu->align_items_horizontally(spacing);
    n1.menu->set_position(320, 880);
    n1.menu->set_visible(false);
    add_child(n1.menu, 0);

    n1.mes_img = engine::Sprite::create(set_img_mes(1));
    n1.mes_img->set_position(320, 680);
    n1.mes_img->set_visible(false);
    add_child(n1.mes_img, 0);

    n1.menu2 = engine::Menu::create({item("yes.png", "yes.png", 1, this, &Newgame::PushSelect2),
                                     item("no.png", "no.png", 2, this, &Newgame::PushSelect2)});
    n1.menu2->set_position(320, 880);
    n1.menu2->align_items_horizontally(static_cast<float>(smargin()));
    n1.menu2->set_visible(false);
    add_child(n1.menu2, 0);

    n1.phbtn1 = item("ph1.png", "ph1.png", 1, this, &Newgame::PushSelect3);
    n1.phbtn2 = item("ph2.png", "ph2.png", 2, this, &Newgame::PushSelect3);
    n1.phbtn3 = item("ph3.png", "ph3.png", 3, this, &Newgame::PushSelect3);
    n1.menu3 = engine::Menu::create({n1.phbtn1, n1.phbtn2, n1.phbtn3});
    n1.menu3->align_items_horizontally(25);
    n1.menu3->set_position(320, 425);
    n1.menu3->set_visible(false);
    add_child(n1.menu3, 0);
    n1.pad_preview = engine::Sprite::create("phb1.png");
    n1.pad_preview->set_position(320, 200);
    n1.pad_preview->set_visible(false);
    add_child(n1.pad_preview, 0);

    int layout = get_int(stored::key_pos);
    // A stored layout other than 1 or 3 counts as 2: a value of 0 highlights ph2 and previews
    // phb2.png. The stored value itself is left alone here.
    engine::MenuItemImage* current = layout == 1 ? n1.phbtn1 : layout == 3 ? n1.phbtn3 : n1.phbtn2;
    int shown = layout == 1 || layout == 3 ? layout : 2;
    std::string pushed = "ph" + std::to_string(shown) + "_push.png";
    current->set_normal_image(pushed);
    current->set_pressed_image(pushed);
    n1.pad_preview->set_texture("phb" + std::to_string(shown) + ".png");

    n1.splash = engine::Sprite::create("sr1_0.png");
    n1.splash->set_position(320, 568);
    // Starts transparent so that the fade-in has something to do.
    n1.splash->set_opacity(0);
    add_child(n1.splash, 0);
    splash_step = 0;
    // The callback comes only after the three second fade, when the notice, progress label and
    // skip menu created further down exist. event_set2 may need them.
    n1.splash->run_action(engine::sequence(engine::fade_in(kSplashFade), engine::call_func([this] { event_set2(); })));

    VersionUp().version_check();

    n1.notice = make_label(english() ? kNoticeEng : kNoticeJp);
    n1.notice->set_position(320, 880);
    n1.notice->set_visible(false);
    add_child(n1.notice, 0);
    n1.progress = make_label(progress_text(dl_done, dl_remain));
    n1.progress->set_position(320, 730);
    n1.progress->set_visible(false);
    add_child(n1.progress, 0);

    n1.menu4 = engine::Menu::create({item("skip.png", "skip_push.png", 1, this, &Newgame::PushSelect4)});
    n1.menu4->set_position(320, 605);
    n1.menu4->set_visible(false);
    add_child(n1.menu4, 0);
    return true;
}

// ---- splash and download ------------------------------------------------------------------------

void Newgame::event_set2() {
    // Runs once after each fade. The first call starts the fade-out, which calls back here; the
    // second picks the next page; later calls do nothing.
    if (splash_step == 0) {
        splash_step = 1;
        n1.splash->run_action(
            engine::sequence(engine::fade_out(kSplashFade), engine::call_func([this] { event_set2(); })));
        return;
    }
    if (splash_step != 1) return;
    splash_step = 2;
    // A stored version equal to the archive count means that nothing is left to fetch, so the
    // language page follows directly.
    if (get_int(stored::sound_data_version) == dl_target)
        Start_Visible();
    else
        Download_Visible();
}

void Newgame::Download_Visible() {
    n1.notice->set_visible(true);
    Set_Progress();
    n1.progress->set_visible(true);
    n1.menu4->set_visible(true);
    int v = get_int(stored::sound_data_version);
    // The stored version is the number of archives already unpacked, while addresses count from 1:
    // a stored 0 asks for archive 1, a stored 13 for archive 14.
    if (v >= 0 && v < kVoiceArchiveCount) Sound_Request_Start(voice_archive_address(v + 1));
}

void Newgame::Set_Progress() { n1.progress->set_text(progress_text(dl_done, dl_remain)); }

void Newgame::Sound_Request_Start(const std::string& address) {
    // The request can outlive the layer, so the callback carries a weak pointer. It must be tested
    // before running(), since that call already uses this. A response that arrives when the layer
    // is not running is dropped.
    std::weak_ptr<int> alive = alive_;
    engine::http_get(address, [this, alive](const engine::HttpResponse& r) {
        if (alive.expired() || !running()) return;
        httpCallBackResponse(r);
    });
}

void Newgame::Download_Failed() {
    // After a skip the player is already past this page, so a late failure must neither raise an
    // alert nor bring the language page back.
    if (n1.skip_flg) return;
    if (english())
        engine::show_alert("Error", "Download Failed");
    else
        engine::show_alert("エラー", "ダウンロードに失敗しました。");
    Start_Visible();
}

void Newgame::httpCallBackResponse(const engine::HttpResponse& response) {
    const std::string folder = engine::data_folder();
    const std::string zip_path = folder + kVoiceZipName;
    // ok carries the result from step to step: the body is written only after a good response, and
    // unpacked only after a good write. The first failure skips the rest.
    bool ok = response.ok();
    if (!ok) engine::log("voice archive: status %d %s", response.status, response.error.c_str());
    if (ok) ok = engine::write_file_atomic(zip_path, response.body.data(), response.body.size());
    if (ok) ok = unpack_voice_archive(zip_path, folder).ok;
    // The zip is only a stopover and is removed on success and failure alike, before the result is
    // judged.
    engine::remove_file(zip_path);
    if (!ok) {
        Download_Failed();
        return;
    }
    // After a skip the chain ends here. The version is not raised, so the next visit asks for this
    // archive again.
    if (n1.skip_flg) return;

    dl_done += 1;
    Set_Progress();
    int v = get_int(stored::sound_data_version);
    // The version is saved before the next request, so an interrupted download resumes after the
    // last finished archive. With 3 stored, archive 4 has just been unpacked: 4 is saved and
    // archive 5 requested.
    if (v >= 0 && v < kVoiceArchiveCount - 1) {
        set_int(stored::sound_data_version, v + 1);
        flush();
        Sound_Request_Start(voice_archive_address(v + 2));
        return;
    }
    // The last archive takes 13 to 14 and ends the download; the flush below saves it.
    if (v == kVoiceArchiveCount - 1) {
        set_int(stored::sound_data_version, kVoiceArchiveCount);
        Start_Visible();
    }
    flush();
}

void Newgame::PushSelect4(engine::Node*) {
    // The running request is not cancelled. Its response still arrives and finds this flag set.
    n1.skip_flg = 1;
    Start_Visible();
}

// ---- language page --------------------------------------------------------------------------

void Newgame::Start_Visible() {
    // Reached when the voices are complete, after a failed download and after a skip, so it hides
    // the download nodes whether or not they were shown.
    n1.title_img->set_visible(true);
    n1.lang_menu->set_visible(true);
    n1.menu4->set_visible(false);
    n1.progress->set_visible(false);
    n1.notice->set_visible(false);
}

void Newgame::PushLanguage(engine::Node* sender) {
    com_->se_select("se_btn.mp3");
    lang_no = sender->tag();
    n1.notice->set_text(kWaitText);
    n1.notice->set_visible(true);
    n1.lang_menu->set_visible(false);
    n1.title_img->set_visible(false);
    // The menu is already hidden, so the fade serves as a half second delay that lets the wait
    // notice appear before event_set3 rewrites the texts.
    n1.lang_menu->run_action(engine::sequence(engine::fade_out(kWaitNotice), engine::call_func([this] { event_set3(); })));
}

// ---- title page -----------------------------------------------------------------------------

void Newgame::event_set3() {
    // Pressing the language already in force changes nothing in the store.
    if (!english() && lang_no == 2)
        select_language(true);
    else if (english() && lang_no == 1)
        select_language(false);

    // Must follow the language switch, because set_img_mes and the texture choices below read
    // english().
    n1.mes_img->set_texture(set_img_mes(1));
    n1.menu->set_visible(true);
    n1.menu3->set_visible(true);
    n1.mes_img->set_visible(true);
    n1.title_img->set_visible(true);
    n1.pad_caption->set_visible(true);
    n1.pad_preview->set_visible(true);
    n1.notice->set_visible(false);
    n1.title_img->set_texture(english() ? "title1_eng.png" : "title1.png");
    n1.pad_caption->set_texture(english() ? "title2_eng.png" : "title2.png");
    n1.title_img->set_position(175, 1050);
}

void Newgame::PushSelect(engine::Node* sender) {
    com_->se_select("se_btn.mp3");
    // Checked after the sound, so an ignored press is still heard. The flag blocks this menu and
    // the pad layouts until the question is answered with no.
    if (select_flg == 1) return;
    select_flg = 1;
    int tag = sender->tag();
    if (tag == 1 || tag == 3) {
        select_no = tag == 1 ? 1 : 2;
        n1.menu->set_visible(false);
        n1.menu3->set_visible(false);
        n1.pad_caption->set_visible(false);
        n1.pad_preview->set_visible(false);
        n1.menu2->set_visible(true);
        n1.mes_img->set_visible(true);
        // Message 2 asks about a new game and 4 about new game plus; a yes moves on to 3 or 5.
        n1.mes_img->set_texture(set_img_mes(tag == 1 ? 2 : 4));
        return;
    }
    continue_game();
}

void Newgame::PushSelect2(engine::Node* sender) {
    com_->se_select("se_btn.mp3");
    if (sender->tag() == 1) {
        // Written before the fade starts, so the flag is in the store when event_set resets the
        // data.
        set_int(stored::newgameplus, select_no == 2 ? 1 : 0);
        flush();
        n1.mes_img->set_texture(set_img_mes(select_no == 2 ? 5 : 3));
        n1.menu2->set_visible(false);
        // select_flg stays 1 during this short fade, so a press on the main menu or a pad layout
        // is still ignored.
        n1.mes_img->run_action(engine::sequence(engine::fade_in(kQuestionFade), engine::call_func([this] { event_set(); })));
        return;
    }
    // Answering no reopens the menus and restores message 1; the newgameplus flag is not touched.
    select_flg = 0;
    n1.menu->set_visible(true);
    n1.menu3->set_visible(true);
    n1.pad_caption->set_visible(true);
    n1.pad_preview->set_visible(true);
    n1.menu2->set_visible(false);
    n1.mes_img->set_texture(set_img_mes(1));
}

void Newgame::event_set() {
    // The data is reset before the map is opened, so the scene does not start from the previous
    // game's values.
    Common_data::newgame_dataset();
    open_scene("Map10_1", 0, kShrineFade);
}

void Newgame::PushSelect3(engine::Node* sender) {
    if (select_flg == 1) return;
    com_->se_select("se_select.mp3");
    int n = sender->tag();
    // Pad_Select uses the number as an array index, so anything outside 1 to 3 has to stop here.
    if (n < 1 || n > 3) {
        flush();
        return;
    }
    Pad_Select(n);
    set_int(stored::key_pos, n);
    flush();
}

void Newgame::Pad_Select(int n) {
    engine::MenuItemImage* buttons[] = {n1.phbtn1, n1.phbtn2, n1.phbtn3};
    // Resets the three buttons first, so the old highlight goes without having to know which one
    // it was. Both images are set so that a press does not change the look.
    for (int i = 0; i < 3; ++i) {
        std::string plain = "ph" + std::to_string(i + 1) + ".png";
        buttons[i]->set_normal_image(plain);
        buttons[i]->set_pressed_image(plain);
    }
    std::string pushed = "ph" + std::to_string(n) + "_push.png";
    buttons[n - 1]->set_normal_image(pushed);
    buttons[n - 1]->set_pressed_image(pushed);
    n1.pad_preview->set_texture("phb" + std::to_string(n) + ".png");
}

void register_title_scene() {
    // Passes the function itself; no title is built at this point.
    register_scene("Newgame", &Newgame::createScene);
}

}  // namespace ril
