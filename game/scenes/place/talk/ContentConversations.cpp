// The conversation a number plays now in a talk scene with content: a talk of the file, the inn,
// a shut door or a chest, each kept once built.
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

// With content, the first match wins: the talk named for the number, then a shut door, then a
// chest, then the place's own conversations; null when none has it.
const Conversation* TalkPlace::conversation(int no) {
    auto own = conversations.find(no);
    if (!content_) return own == conversations.end() ? nullptr : &own->second;
    std::string name = talk_for(no);
    if (name == "inn") {
        auto it = built_.find("inn");
        if (it == built_.end()) it = built_.emplace("inn", inn_->conversation()).first;
        return &it->second;
    }
    if (!name.empty()) return content_talk(name);
    // Part 0 matches in every part. A door whose key is no longer 0 is passed over, so its number
    // falls through to the chests and own conversations.
    for (const content::DoorDef& d : content_->doors)
        if (d.no == no && (d.part == 0 || d.part == layer_.part) && get_int(d.key) == 0) {
            std::string key = ril::key("door %d %d", no, d.part);
            auto it = built_.find(key);
            if (it == built_.end()) it = built_.emplace(key, door_conversation(d)).first;
            return &it->second;
        }
    for (std::size_t i = 0; i < content_chests_.size(); ++i) {
        const Chest& c = content_chests_[i];
        if (c.talk != no || (c.part != 0 && c.part != layer_.part)) continue;
        std::string key = ril::key("chest %d %d", no, c.part);
        auto it = built_.find(key);
        if (it == built_.end()) {
            Conversation cv = chest_conversation(c);
            // The same index reads both lists, so content_chests_ must keep the order of
            // content_->chests.
            if (const std::string& then = content_->chests[i].fanfare; !then.empty())
                add_rare_find(cv, talk, nodes, [this, then] { run_chain(then); });
            it = built_.emplace(key, std::move(cv)).first;
        }
        return &it->second;
    }
    // Conversations a class still builds itself.
    return own == conversations.end() ? nullptr : &own->second;
}

Conversation TalkPlace::door_conversation(const content::DoorDef& d) {
    Conversation c;
    // The need is tested each time the line runs, so a conversation kept from a locked try still
    // opens the door later. The line holds d by reference and door_sprites_ is keyed by its
    // address: pass the element of content_->doors, not a copy.
    c.lines.push_back(Line{d.locked_ja, d.locked_en, {}, [this, &d](LineRun& r) {
        if (!get_bool(d.needs)) return;
        talk.common().se_select(d.sound);
        r.text = r.english ? d.opened_en : d.opened_ja;
        auto it = door_sprites_.find(&d);
        if (it != door_sprites_.end() && it->second) it->second->set_visible(false);
        set_int(d.key, 1);
        flush();
    }, {}});
    return c;
}

const Conversation* TalkPlace::content_talk(const std::string& name) {
    auto it = built_.find(name);
    if (it != built_.end()) return &it->second;
    const content::TalkDef* t = content_ ? content_->talk(name) : nullptr;
    if (!t) return nullptr;
    // The built lines point into the talk's rows, so the content must outlive built_.
    return &built_.emplace(name, build_conversation(*t)).first->second;
}

}  // namespace ril::place::talk
