// SPDX-License-Identifier: GPL-3.0-or-later
// A window that remembers what the rules showed, for tests that run the game without Qt.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../src/ui/controls.h"

#include "catalogue.h"
#include "colony_builder.h"
#include "game.h"
#include "savefile.h"
#include "window.h"

namespace zarvel {

class FakeWindow : public Window {
public:
    std::map<Widget, std::string> text;
    std::map<Widget, bool> visible;
    std::map<Widget, bool> enabled;
    std::map<Widget, Colour> background;
    std::vector<std::string> memo;
    bool gridDrawn = false;
    std::map<std::pair<int32_t, int32_t>, int32_t> cells;  // pixel corner -> kind drawn last
    int drawCalls = 0;
    std::map<Widget, int> sunFrame;
    std::vector<std::string> messages;
    std::deque<std::optional<std::string>> dialogAnswers;  // what the next file dialogs return
    std::vector<FileDialog> dialogsRun;
    std::map<std::string, std::vector<uint8_t>> files;  // the disk
    bool failWrites = false;

    void setText(Widget c, std::string_view t) override { text[c] = std::string(t); }
    void setVisible(Widget c, bool v) override { visible[c] = v; }
    void setEnabled(Widget c, bool e) override { enabled[c] = e; }
    void setBackground(Widget c, Colour col) override { background[c] = col; }
    void memoClear() override { memo.clear(); }
    void memoAdd(std::string_view line) override { memo.emplace_back(line); }
    void drawGrid() override { gridDrawn = true; }
    void drawCell(int32_t px, int32_t py, int32_t kind) override {
        cells[{px, py}] = kind;
        ++drawCalls;
    }
    void showSunFrame(Widget sun, int frame) override { sunFrame[sun] = frame; }
    void showMessage(std::string_view t) override { messages.emplace_back(t); }
    std::optional<std::string> runFileDialog(FileDialog d) override {
        dialogsRun.push_back(d);
        if (dialogAnswers.empty()) return std::nullopt;
        auto answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }
    bool writeFile(const std::string& path, std::span<const uint8_t> bytes) override {
        if (failWrites) return false;
        files[path].assign(bytes.begin(), bytes.end());
        return true;
    }
    std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t maxBytes) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        auto bytes = it->second;
        if (bytes.size() > maxBytes + 1) bytes.resize(maxBytes + 1);
        return bytes;
    }

    // The text of a control, empty when never written.
    std::string operator[](Widget c) const {
        auto it = text.find(c);
        return it == text.end() ? std::string() : it->second;
    }
    int32_t kindDrawnAt(int x, int y) const {
        auto it = cells.find({cellPixel(x), cellPixel(y)});
        return it == cells.end() ? -1 : it->second;
    }
};

// A widget in a test's message goes by its objectName.
inline std::ostream& operator<<(std::ostream& os, Widget w) { return os << ui::nameOf(w); }

// Whether two games would write the same file.
inline bool sameSave(const Game& a, const Game& b) { return encodeColony(a.colony) == encodeColony(b.colony); }

// A window and a started game, as a test needs them.
struct Fixture {
    FakeWindow win;
    std::unique_ptr<Game> game;
    explicit Fixture(uint32_t seed = 1) : game(std::make_unique<Game>(win, seed)) { game->start(); }
    Game& g() { return *game; }
};

}  // namespace zarvel
