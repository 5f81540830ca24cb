// What a setting box is: one row of a window's constant table, shared by the model, the
// views, the writer and the reader.
#pragma once

#include <cstdint>
#include <string_view>

namespace hv {

enum class WindowId : std::uint8_t { frmMain, Form1, Form2 };

// Background colours of the boxes.
enum class Background : std::uint8_t {
    Window,       // the system's window colour
    White,        // RGB 255, 255, 255
    LightYellow,  // RGB 255, 255, 192: an unset critical field or a flag total
    LightGrey,    // RGB 224, 224, 224: the server address box while "Use Default" is on
};

struct Rgb {
    std::uint8_t r, g, b;
};
// The colour of a background other than Window.
constexpr Rgb ToRgb(Background b) {
    switch (b) {
        case Background::White: return {255, 255, 255};
        case Background::LightYellow: return {255, 255, 192};
        case Background::LightGrey: return {224, 224, 224};
        case Background::Window: break;
    }
    return {255, 255, 255};
}

enum class CheckKind : std::uint8_t {
    None,         // any text, no rule
    Range,        // number range tested on every change
    Quoted,       // enclosed in double quotes when the user leaves the box
    QuotedShort,  // the team models' short form of the quoting
    Address,      // the server address check when the user leaves the box
    Critical,     // folder fields and the file path: white once set
};

// What a range check does with a refused text.
enum class OnRefusal : std::uint8_t { Empty, Keep };

struct RangeSpec {
    double lower = 0;
    double upper = 0;
    std::string_view prompt;
    std::string_view title;
    OnRefusal onRefusal = OnRefusal::Empty;
};

// Where an initial text comes from.
enum class Initial : std::uint8_t { Literal, RconPassword, MasterServers };

// How wide a view should make the box.
enum class BoxWidth : std::uint8_t { Switch, Number, Wide, Widest };

struct FieldSpec {
    std::string_view control;  // unique within its window; the widget's object name
    int page;                  // tab page of its window; -1 off the pages
    std::string_view label;
    std::string_view tag;      // variable name written to the file; empty for FFile
    std::string_view initialText;
    CheckKind check = CheckKind::None;
    RangeSpec range{};
    std::string_view tooltip;
    // View facts.
    bool enabled = true;
    Background background = Background::Window;
    bool passwordEcho = false;
    int maxLength = 0;  // 0: no limit
    BoxWidth width = BoxWidth::Number;
    Initial initial = Initial::Literal;
    std::string_view section;  // heading the box stands under, empty for none
};

}  // namespace hv
