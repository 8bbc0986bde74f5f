// The only way the rules reach the screen: a small drawing and dialog interface the front end implements.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

enum class Colour { Silver, Olive };
enum class FileDialog { SD1, OD1 };

// Controls are named by their objectName ("LGod", "Panel7", "MNew", ...).
class Window {
public:
    virtual ~Window() = default;

    virtual void setText(std::string_view control, std::string_view text) = 0;  // caption or label text
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    virtual void setBackground(std::string_view control, Colour colour) = 0;

    virtual void memoClear() = 0;                    // MText
    virtual void memoAdd(std::string_view line) = 0;  // MText, one paragraph per line

    virtual void drawGrid() = 0;                              // green ground and silver lines on imPole
    virtual void drawCell(int32_t px, int32_t py, int32_t kind) = 0;  // the kind's picture at a pixel corner
    virtual void showSunFrame(std::string_view sun, int frame) = 0;    // imSol or imSol_2

    virtual void showMessage(std::string_view text) = 0;  // modal, returns when closed
    virtual std::optional<std::string> runFileDialog(FileDialog dialog) = 0;  // nullopt when cancelled

    // Writes the whole file or nothing: false on any error, an earlier file left intact.
    virtual bool writeFile(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // Reads at most maxBytes + 1 bytes, so an oversized file is seen without reading it whole.
    virtual std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t maxBytes) = 0;
};

}  // namespace zarvel
