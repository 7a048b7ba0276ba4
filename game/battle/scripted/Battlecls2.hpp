/*
 * Keeps the node handles and services of the scripted battle's screen in one global object, bc2,
 * so that they can be reached without passing them around. The handles start as null and own
 * nothing, while common is owned by the record. As the record outlives a scene, a handle can still
 * be set after its node is gone, so late callbacks must not follow it.
 */
#pragma once
// The scripted battle's record: the nodes of its screen and the service object. Node fields are
// handles of nodes the scene owns; they are valid while the scene runs.
#include <array>
#include <memory>

#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/progress.hpp"
#include "engine/sprite.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"

namespace ril {

class Battle2;

// The unique_ptr member makes the record movable but not copyable; assigning a fresh Battlecls2
// still works, as that is a move.
class Battlecls2 {
public:
    engine::Scene* scene = nullptr;
    Battle2* layer = nullptr;
    engine::Color4 color{0, 0, 0, 255};
    engine::Store* store = nullptr;
    // Replacing the record destroys this object with it, unlike the nodes, whose pointers are
    // merely dropped.
    std::unique_ptr<Common> common;
    engine::Sprite* back_img = nullptr;
    engine::Sprite* area_img = nullptr;
    // Eight entries allow the indices 0 to 7, so a battle slot number can be used without an
    // offset. Entries that are not filled stay null.
    std::array<engine::Menu*, 8> enemy_menu{};
    std::array<engine::MenuItemImage*, 8> enemy_btn{};
    std::array<engine::Sprite*, 8> sankaku{};
    engine::Menu* com_menu = nullptr;
    engine::Menu* modoru_menu = nullptr;
    engine::MenuItemImage* modoru_btn = nullptr;
    std::array<engine::Menu*, 5> waku_menu{};
    std::array<engine::MenuItemImage*, 5> waku_btn{};
    std::array<engine::Sprite*, 5> pc_img{};
    std::array<engine::Label*, 5> name_label{};
    std::array<engine::Label*, 5> lv_label{};
    std::array<engine::Label*, 5> hp_label{};
    std::array<engine::Label*, 5> mp_label{};
    std::array<engine::Sprite*, 5> waku_select{};
    // The kind comes first: kind 8 of slot 2 is st_img[8][2]. Swapped, [2][8] would run past the
    // inner array of 5.
    std::array<std::array<engine::Sprite*, 5>, 9> st_img{};  // [kind 1-8][slot]
    std::array<engine::Sprite*, 8> ef_img{};
    engine::Sprite* critical_img = nullptr;
    std::array<engine::Label*, 8> damage_label{};
    std::array<engine::Label*, 5> koudou_label{};
    std::array<engine::Sprite*, 5> koudou_waku{};
    std::array<engine::ProgressTimer*, 5> hp_bar{};
    std::array<engine::ProgressTimer*, 5> mp_bar{};
    std::array<engine::Menu*, 5> at_menu{};
    std::array<engine::MenuItemImage*, 5> at_btn{};
    std::array<engine::Menu*, 5> magic_menu{};
    std::array<engine::MenuItemImage*, 5> magic_btn{};
    std::array<engine::Menu*, 5> item_menu{};
    std::array<engine::MenuItemImage*, 5> item_btn{};
    std::array<engine::Menu*, 5> df_menu{};
    std::array<engine::MenuItemImage*, 5> df_btn{};
    engine::Sprite* dougu_back = nullptr;
    engine::Sprite* dougu_waku = nullptr;
    engine::Label* dougu_mes = nullptr;
    std::array<engine::Menu*, 5> list_menu{};
    std::array<engine::MenuItemImage*, 5> list_btn{};
    std::array<engine::Label*, 5> list_text{};
    engine::Menu* mae_menu = nullptr;
    engine::MenuItemImage* mae_btn = nullptr;
    engine::Menu* next_menu = nullptr;
    engine::MenuItemImage* next_btn = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
};

// The live scripted battle's record; reset by every Battle2::createScene().
extern Battlecls2 bc2;

}  // namespace ril
