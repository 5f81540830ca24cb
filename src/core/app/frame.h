// The sound steps of the main window's frame and of the two dialogs' frames. Each view calls
// them at the moment named, and does its own showing and hiding.
#pragma once

#include "core/session.h"

namespace hv {

// frmMain's Command1, "Weapons / Items/ DM Flags /Bot/ Rune Flags": call before showing the
// flag dialog Form1 modally.
void frmMain_Command1_Click(Session& session);
// frmMain's Command2, "Weapons Damage /  Kickback / Firing Rates": call before showing the
// weapon tuning dialog Form2 modally.
void frmMain_Command2_Click(Session& session);
// frmMain's SSTab1 changed its page; previousTab is not used.
void frmMain_SSTab1_Click(Session& session, int previousTab);

// Form1's Command1, "Close": call before hiding the flag dialog.
void Form1_Command1_Click(Session& session);
// Form1's SSTab1 changed its page; previousTab is not used.
void Form1_SSTab1_Click(Session& session, int previousTab);
// Form2's Command1, "Close": call before hiding the weapon tuning dialog.
void Form2_Command1_Click(Session& session);

}  // namespace hv
