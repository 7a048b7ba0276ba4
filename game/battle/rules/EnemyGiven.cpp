// The enemy rows fixed by the game: the first enemies, the chest boxes, the strongest ones of
// the bonus cave and every story opponent.
#include "game/battle/rules/EnemyTable.hpp"

namespace ril::battle {

namespace {
constexpr EnemyRecord kGiven[] = {
    {1, "パルピー", "Palpy", 7, 13, 9, 9, 8, 10, 1, 62, "nnnnnnnwwiwwww"},
    {2, "ドルル", "Dolpy", 38, 42, 383, 54, 321, 28, 102, 62, "iniinnnninnirn"},
    {3, "ポイズンパルピー", "PoisonPalpy", 58, 72, 153, 43, 301, 54, 6, 16, "nriinwnnnnnnnn"},
    {4, "グランドパルピー", "PalpyGrand", 58, 72, 153, 43, 301, 54, 1, 16, "nnnnnnnnnnnnnn"},
    {5, "インプ", "Imph", 6, 15, 9, 9, 8, 7, 1, 7, "nnnnnwwwwiiwww"},
    {39, "ポイズンボム", "PoisonSeed", 765, 0, 0, 1, 1010, 161, 11, 7, "wwwwwwiwiiiiwi"},
    {47, "トラップボックス", "TrapBox", 184, 306, 84, 103, 210, 38, 1, 0, "rnnnnnirriiinn"},
    {48, "デビルボックス", "EvilBox", 367, 144, 119, 153, 1125, 64, 124, 3, "rrrrrniiinninn"},
    {92, "アルテマカウル", "Mowjinow", 580, 320, 160, 180, 6500, 330, 1, 0, "nnnnnnnnnnnnnn"},
    {96, "ジュル", "Jeghoul", 860, 450, 1, 260, 6700, 320, 1, 0, "nnnnnnnnnnnnnn"},
    {100, "ゴールディ", "Gohlamdy", 680, 430, 240, 200, 6500, 280, 1, 0, "nnnnnnnnnnnnnn"},
    {106, "ダンジェ", "Tobidakko", 538, 270, 265, 235, 6582, 3301, 1, 0, "rrrrnnrnnnrrnn"},
    {148, "デス", "Death", 640, 630, 500, 280, 9004, 640, 1, 0, "wwwwwwiiiiiinn"},
    {154, "ダークドラゴン", "EndInferno", 920, 520, 1, 1, 7132, 350, 1, 0, "wwwwwwiiiiiinn"},
    {166, "サタンパルピー", "BlackPalpy", 520, 630, 100, 260, 7200, 405, 1, 0, "wwwwwwiiiiiinn"},
    {169, "デビルツリー", "BlanNoir", 530, 450, 120, 240, 7210, 360, 1, 0, "wwwwwwiiiiiinn"},
    {170, "ジャヒー", "Akakage", 900, 550, 1, 400, 7465, 463, 1, 0, "wwwwwwnnnnnnnn"},
    {200, "ガブルベス", "Akaoni", 95, 35, 20, 30, 250, 120, 0, 0, "nnnnnniiniiinn"},
    {201, "ナーガ", "Naga", 360, 80, 50, 30, 500, 120, 0, 0, "nnnnnniiniiinn"},
    {202, "ヴォラール", "Ryujin", 420, 77, 50, 45, 700, 250, 0, 0, "nnnnnniiniiinn"},
    {203, "アースラ", "Ashura", 450, 100, 50, 40, 1000, 350, 0, 0, "nnnnnninniiiii"},
    {204, "アビス", "Madowashi", 300, 85, 45, 40, 550, 200, 0, 0, "iwnnnninriiiii"},
    {205, "ブラックゴブリン", "Dark Goblin", 680, 108, 60, 50, 1300, 500, 0, 0, "iinniiiriiiiii"},
    {206, "グルートン", "Nyudou", 950, 165, 0, 30, 1500, 550, 0, 0, "nnnnnniiriiiii"},
    {207, "ロッタ", "Rotta", 250, 110, 80, 35, 800, 500, 0, 0, "nnnnnniiiiiiii"},
    {208, "ミルコ", "Shin", 200, 40, 85, 40, 1000, 600, 0, 0, "nnnnnniiiiiiii"},
    {209, "フィー", "Mai", 300, 150, 80, 105, 1100, 700, 0, 0, "nnnnnniiiiiiii"},
    {210, "カミル", "Ryo", 350, 160, 120, 50, 1200, 800, 0, 0, "nnnnnniiiiiiii"},
    {211, "ディゼ", "Dyze", 500, 200, 140, 45, 2000, 1500, 0, 0, "nnnnnnirriiiii"},
    {212, "イッサーン", "Ihssane", 720, 165, 450, 60, 3000, 800, 0, 0, "nnnnnniniiiiwi"},
    {213, "ヴィーグル", "Dorei", 660, 150, 150, 10, 2000, 1000, 0, 0, "nnnnnnirriiiii"},
    {214, "モール", "Dokuro", 600, 120, 130, 50, 2000, 1000, 0, 0, "nnnnnniiiiiiii"},
    {215, "グロンドモン", "Nue", 2300, 300, 200, 100, 6000, 1200, 0, 0, "iinnnniiiiiiii"},
    {216, "ヴリタル", "Yami", 2800, 320, 30, 80, 8000, 1400, 0, 0, "nnnnnniiiiiiii"},
    {217, "リュゼ", "Zyashin", 3000, 380, 280, 140, 10000, 1800, 0, 0, "iwnnnnirririnn"},
    {218, "ドッディ", "Dotty", 850, 160, 200, 100, 2600, 1200, 0, 0, "nnnnnniiiiiiri"},
    {219, "イーズ", "Karyu", 1000, 185, 30, 120, 3000, 1400, 0, 0, "nnnnnniiiiiiii"},
    {220, "エンデスト", "Shumatsu", 1000, 250, 120, 120, 3200, 1500, 0, 0, "nnnnnniiiiiirr"},
    {221, "ティンバロン", "Menma", 1400, 300, 200, 100, 3600, 1800, 0, 0, "iinnnniiiiiiii"},
    {222, "ソルヴィーテ", "Solvite", 1200, 270, 150, 160, 0, 0, 0, 0, "nnnnnniiiiiirr"},
    {223, "タウーロ", "Taurlo", 2000, 320, 150, 180, 0, 0, 0, 0, "nnnnnniiiiiirr"},
    {224, "カーヤ", "Kaya", 6900, 520, 280, 300, 0, 0, 0, 0, "ninnnniiiiiirr"},
    {225, "リビューク", "Lybuke", 10500, 580, 180, 150, 0, 0, 0, 0, "nnnnnniiiiiirr"},
    {226, "ソルヴィーテ", "Solvite", 950, 220, 150, 160, 0, 0, 0, 0, "nnnnnniiiiiirr"},
    {227, "ヴェレ＝マーラ", "Da=Vellmar", 16400, 720, 180, 260, 18000, 6500, 1, 0, "wwwwwwiiiniinn"},
};
}  // namespace

std::span<const EnemyRecord> given_enemies() { return kGiven; }

const char* enemy_name_only(int id) {
    switch (id) {
        case 22: return "Lanterust";
        case 41: return "EvilGrown";
        case 99: return "Granolam";
        case 109: return "Kabinjino";
        case 115: return "LosTorso";
        case 116: return "Vorebaccum";
        case 120: return "ElementNull";
        case 136: return "Sula";
        case 137: return "Dimentari";
        case 138: return "AguAgu";
        case 139: return "AguAgga";
        case 140: return "GariGoli";
        case 155: return "Lyudraws";
        case 156: return "Issudraws";
        case 157: return "Fieldraws";
        case 161: return "Chariot";
        default: return nullptr;
    }
}

}  // namespace ril::battle
