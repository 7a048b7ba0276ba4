/*
 * Answers the game's requests to open a page or show an alert, and words the notices about a save
 * that cannot be written or read. A request is printed on the given stream first, and goes on to
 * the browser or the alert box only with a window, so a headless run still leaves a line for it.
 * The notice functions keep no state: they pick a text by language and cause, and showing it is
 * left to the caller.
 */
#include "app/host_platform.hpp"

#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string_view>

namespace ril::host {

namespace {

class HostPlatform final : public engine::PlatformHandler {
public:
    HostPlatform(std::ostream& out, bool windowed, AlertBox box, std::string browser)
        : out_(out), windowed_(windowed), box_(std::move(box)), browser_(std::move(browser)) {}

    // The game gets no result back, so a browser that cannot be started is told on the same
    // stream.
    void open_url(const std::string& url) override {
        out_ << "open " << url << std::endl;
        if (windowed_ && !engine::launch_browser(browser_, url)) out_ << "ril: cannot start " << browser_ << std::endl;
    }

    void show_alert(const std::string& title, const std::string& message) override {
        out_ << "alert " << title << ": " << message << std::endl;
        // The box may be left out, and calling an empty std::function throws, hence the test.
        if (windowed_ && box_) box_(title, message);
    }

private:
    // Held by reference: the stream must outlive the handler.
    std::ostream& out_;
    bool windowed_;
    AlertBox box_;
    std::string browser_;
};

}  // namespace

std::unique_ptr<engine::PlatformHandler> make_host_platform(std::ostream& out, bool windowed, AlertBox box,
                                                            std::string browser) {
    return std::make_unique<HostPlatform>(out, windowed, std::move(box), std::move(browser));
}

engine::Alert save_failure_alert(bool english, const SaveTrouble& t) {
    switch (t.cause) {
        case SaveTrouble::Folder:
            if (english) return {"Error", "The game cannot be saved.\nThe folder " + t.where + " cannot be written."};
            return {"エラー", "セーブできません。\nフォルダ " + t.where + " に書き込めません。"};
        case SaveTrouble::File:
            if (english) return {"Error", "The game cannot be saved.\nThe save file " + t.where + " cannot be written."};
            return {"エラー", "セーブできません。\nセーブファイル " + t.where + " に書き込めません。"};
        case SaveTrouble::InUse:
            if (english) return {"Error", "The game cannot be saved.\nThe save is in use by another running game."};
            return {"エラー", "セーブできません。\nセーブデータは起動中の別のゲームが使っています。"};
        case SaveTrouble::PathIsFolder:
            if (english) return {"Error", "The game cannot be saved.\nThe save " + t.where + " is a folder, not a file."};
            return {"エラー", "セーブできません。\nセーブファイル " + t.where + " がフォルダになっています。"};
        // Leaves the switch for the shared ending below, which is also what a default SaveTrouble
        // gets.
        case SaveTrouble::Space: break;
    }
    if (english) return {"Error", "The game cannot be saved.\nThere may be no space left on the device."};
    return {"エラー", "セーブできません。\n空き容量が足りない可能性があります。"};
}

engine::Alert set_aside_alert(bool english, const std::string& kept_as) {
    if (english)
        return {"Notice", "The save could not be read, so a new one was started.\nThe old file was kept as " + kept_as + "."};
    return {"お知らせ", "セーブデータを読み込めなかったため、\n新しく始めました。\n元のファイルは " + kept_as + " に残してあります。"};
}

// access also fails for a folder that does not exist, so a missing one counts as unwritable.
bool folder_unwritable(const std::string& folder) { return ::access(folder.c_str(), W_OK) != 0; }

bool system_language_english() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first variable that is set and not empty decides: LC_ALL=C with LANG=ja_JP.UTF-8
        // gives English, LANG=ja_JP.UTF-8 alone gives Japanese.
        if (v && *v) return std::string_view(v).substr(0, 2) != "ja";
    }
    return true;
}

}  // namespace ril::host
