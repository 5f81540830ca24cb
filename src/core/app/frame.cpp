// The frame's sound cues.
#include "frame.h"

#include "program_folder.h"

namespace hv {

// Each handler answers one button or tab click by playing a fixed cue through PlayUiSound, using
// the session only to reach its platform; both tab handlers share one cue, whichever page was
// left.
void frmMain_Command1_Click(Session& session) { PlayUiSound(session.platform(), cue::rail); }

void frmMain_Command2_Click(Session& session) { PlayUiSound(session.platform(), cue::bfg); }

void frmMain_SSTab1_Click(Session& session, int /*previousTab*/) {
    PlayUiSound(session.platform(), cue::tab);
}

void Form1_Command1_Click(Session& session) { PlayUiSound(session.platform(), cue::button); }

void Form1_SSTab1_Click(Session& session, int /*previousTab*/) {
    PlayUiSound(session.platform(), cue::tab);
}

void Form2_Command1_Click(Session& session) { PlayUiSound(session.platform(), cue::button); }

}  // namespace hv
