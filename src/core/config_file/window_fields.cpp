/*
 * Turns a window id into its constant field table and a control name into its index there; an
 * unknown window or name aborts the process, so callers get no error value to test for.
 */
#include "window_fields.h"

#include <cstdlib>

#include "../settings/flag_tables.h"
#include "../settings/main_window_table.h"
#include "../settings/tuning_table.h"

namespace hv {

std::span<const FieldSpec> FieldsOf(WindowId window) {
    switch (window) {
        case WindowId::frmMain: return MainWindowFields();
        case WindowId::Form1: return FlagDialogFields();
        case WindowId::Form2: return TuningDialogFields();
    }
    std::abort();
}

int FieldIndex(WindowId window, std::string_view control) {
    const auto fields = FieldsOf(window);
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        if (fields[i].control == control) return i;
    }
    std::abort();
}

}  // namespace hv
