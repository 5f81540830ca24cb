#include "address_rule.h"

#include "../session.h"

namespace hv {
namespace {

// The text's length in characters: its UTF-8 bytes less the continuation bytes.
size_t Characters(const std::string& text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void ShowFault(Platform& platform, const std::string& address) {
    platform.MsgBox(address + " is Invalid", msg::OkOnly, "IP Validator");
}

}  // namespace

bool Valid_IP(Platform& platform, std::string& address) {
    const auto first = address.find_first_not_of(' ');
    if (first == std::string::npos) {
        address.clear();
    } else {
        address.erase(address.find_last_not_of(' ') + 1);
        address.erase(0, first);
    }
    if (Characters(address) < 8) {
        ShowFault(platform, address);
        return false;
    }
    int dots = 0;
    int run = 0;  // the current run's value, held at 256 once it is above 255
    for (size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        if (c == '.') {
            ++dots;
            run = 0;
            if (i + 1 == address.size()) {
                ShowFault(platform, address);
                return false;
            }
            continue;
        }
        if (c < '0' || c > '9') return false;
        run = run * 10 + (c - '0');
        if (run > 255) return false;
    }
    return dots == 3;
}

void Session::IP_Validate() {
    // A copy: the box keeps its own text, blanks included. The result only informs the user.
    std::string address = m_frmMain.text("IP");
    Valid_IP(m_platform, address);
}

void Session::SetIpCheck(bool on) {
    if (on == m_ipCheck) return;
    m_ipCheck = on;
    ConfigSaved = 0;  // the file gets an address line or loses it
    const auto observers = m_observers;
    for (SessionObserver* o : observers) o->ipCheckChanged();
    ipCheck_Click();
}

void Session::ipCheck_Click() {
    const int ip = m_frmMain.at("IP");
    FieldState& state = m_frmMain.m_states[ip];
    if (m_ipCheck) {
        state.background = Background::LightGrey;
        state.enabled = false;
        notifyField(WindowId::frmMain, ip);
        m_savedIP = m_frmMain.text(ip);
        Assign(WindowId::frmMain, ip, std::string());
    } else {
        state.background = Background::Window;
        state.enabled = true;
        notifyField(WindowId::frmMain, ip);
        Assign(WindowId::frmMain, ip, m_savedIP);
    }
}

}  // namespace hv
