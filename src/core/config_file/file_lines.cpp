// The configuration file's line table: the launcher section, the main window's settings, the
// weapon tuning settings, the flag dialog's blocks and the starting map.
#include "file_lines.h"

namespace hv {
namespace {

constexpr WindowId Main = WindowId::frmMain;
// Form1 is the window of the flag dialog's rows and Form2 that of the weapon tuning rows.
constexpr WindowId Flags = WindowId::Form1;
constexpr WindowId Tuning = WindowId::Form2;

// The name field carries the text itself here, and Main only fills the window field. The reader
// compares a whole record with kAutoConfigMarker, so rewording that text would make files saved
// earlier bring up the conversion warning.
constexpr FileLine Text(std::string_view text) { return {LineKind::Fixed, Main, text}; }
constexpr FileLine Blank() { return {LineKind::Empty, Main, {}}; }
// The window is needed beside the box name because names repeat between windows: FGD stands in
// both Main and Tuning, ABT in both Main and Flags.
constexpr FileLine Set(WindowId window, std::string_view box) {
    return {LineKind::Setting, window, box};
}
// These lines start with the Tag instead of "set", so the reader knows them by word 1. For
// setmaster it takes the whole rest of the line, for hostname and map only word 2.
constexpr FileLine Command(std::string_view box) { return {LineKind::Command, Main, box}; }
// The leading slashes make the line a comment to the game server, while the reader still sees
// "//", "set", the Tag and the value as words 1 to 4. This is how single check boxes and ammo
// amounts survive a save; the group totals are the lines the server acts on.
constexpr FileLine Entry(std::string_view box) { return {LineKind::Entry, Flags, box}; }
// The trailer's slashes also end the value for the reader: "// set qdir C:\My Games\Quake2 //
// Added by..." gives the folder C:\My Games\Quake2, blanks included. IP is the one row with
// onlyWhenSet, because the reader turns "Use Default" off for an IP entry, even one without an
// address.
constexpr FileLine Section(std::string_view box, bool onlyWhenSet = false) {
    return {LineKind::EntryWithTrailer, Main, box, onlyWhenSet};
}

// Row order is file order, and both the server and the reader work from top to bottom. QDIR stands
// before the main window's FGD because reading game_dir joins the two boxes' texts to point the
// directory list; the other way round it would use the old QDIR. The second FWK2 row does no harm
// on reading, as its value is already in the box. The flag totals of Form1 are not among the
// reader's setting keys, so each member needs its own Entry row for its tick to come back.
constexpr FileLine kLines[] = {
    // The launcher section.
    Text(kAutoConfigMarker),
    Section("IP", true),
    Section("FDS"),
    Section("QDIR"),
    Text(kLauncherSectionEnd),
    // The main window. The master list comes before public: the server's setmaster command
    // turns public on, so public must be set after it to hold.
    Set(Main, "FDM"), Command("FHOSTN"), Set(Main, "FPORT"), Command("FMS3"),
    Set(Main, "FPUBLIC"), Set(Main, "FMC"), Set(Main, "FGD"), Set(Main, "FFGL1"),
    Set(Main, "FTT1"),
    Set(Main, "FAD1"), Set(Main, "FAD2"), Set(Main, "FAD3"), Set(Main, "FAD4"),
    Set(Main, "FAD5"), Set(Main, "FRCON2"), Set(Main, "FLOGF"), Set(Main, "FLOGS"),
    Set(Main, "FLOGN"), Set(Main, "FAV"), Set(Main, "FGR"), Set(Main, "FMT"), Set(Main, "FCT"),
    Set(Main, "FOE"), Set(Main, "FAF"), Set(Main, "FPS"), Set(Main, "FPIS"), Set(Main, "FR"),
    Set(Main, "FSI"), Set(Main, "FRP1"), Set(Main, "FP1"), Set(Main, "FD1"), Set(Main, "FCTF"),
    Set(Main, "FCL"), Set(Main, "FHS1"), Set(Main, "FRATE"), Set(Main, "FBP1"), Set(Main, "FF1"),
    Set(Main, "FLO1"), Set(Main, "FS"), Set(Main, "FAM"), Set(Main, "FH1"), Set(Main, "FHFS1"),
    Set(Main, "FHPS2"), Set(Main, "FHD1"), Set(Main, "FHC1"), Set(Main, "FRH1"),
    Set(Main, "FSH"), Set(Main, "FTEAMS"), Set(Main, "FMM"), Set(Main, "FTN1"),
    Set(Main, "FTM1"), Set(Main, "FTS1"), Set(Main, "FTN2"), Set(Main, "FTM2"),
    Set(Main, "FTS2"), Set(Main, "FTL"), Set(Main, "FQWS"), Set(Main, "FCC5"), Set(Main, "FMR"),
    Set(Main, "OT"), Set(Main, "FCC1"), Set(Main, "FCT1"), Set(Main, "FCD3"), Set(Main, "FFM1"),
    Set(Main, "FFPS1"), Set(Main, "FFWD1"), Set(Main, "FPF1"), Set(Main, "MOTD_T"),
    Set(Main, "MH"), Set(Main, "ABT"), Set(Main, "MFPS"), Set(Main, "FWRT"), Set(Main, "FART"),
    Set(Main, "FART2"), Set(Main, "FMRT"), Set(Main, "FHRT"), Set(Main, "FLHB"), Set(Main, "VM"),
    // The weapon tuning dialog; the shotgun kickback stands twice.
    Set(Tuning, "DL1"), Set(Tuning, "FDD1"), Set(Tuning, "FSWT"), Set(Tuning, "FSSWT"),
    Set(Tuning, "FRLWT"), Set(Tuning, "FRGWT"), Set(Tuning, "FBFGWT"), Set(Tuning, "FPEX"),
    Set(Tuning, "RLS"), Set(Tuning, "RLDR"), Set(Tuning, "RLSP"), Set(Tuning, "FWD1"),
    Set(Tuning, "FWD2"), Set(Tuning, "FWD3"), Set(Tuning, "FWD4"), Set(Tuning, "FWD5"),
    Set(Tuning, "FGD"), Set(Tuning, "FWD6"), Set(Tuning, "FWD7"), Set(Tuning, "FWD8"),
    Set(Tuning, "FWD9"), Set(Tuning, "FWD0"), Set(Tuning, "FWK2"), Set(Tuning, "FWK3"),
    Set(Tuning, "FWK4"), Set(Tuning, "FWK5"), Set(Tuning, "FWK2"), Set(Tuning, "FWK9"),
    Blank(),
    // The flag dialog: each group's banner, members, total.
    Text("//------------------DMFLAGS------------"),
    Entry("DMFLAG1"), Entry("DMFLAG2"), Entry("DMFLAG3"), Entry("DMFLAG4"), Entry("DMFLAG5"),
    Entry("DMFLAG6"), Entry("DMFLAG7"), Entry("DMFLAG8"), Entry("DMFLAG9"), Entry("DMFLAG10"),
    Entry("DMFLAG11"), Entry("DMFLAG12"), Entry("DMFLAG13"), Entry("DMFLAG14"),
    Entry("DMFLAG15"), Entry("DMFLAG16"), Entry("DMFLAG17"), Entry("DMFLAG18"),
    Entry("DMFLAG19"),
    Blank(), Set(Flags, "DMFLAGT"), Blank(),
    Text("//------------------START-ITEMS------------"),
    Entry("WSI1"), Entry("WSI2"), Entry("WSI13"), Entry("WSI3"), Entry("WSI4"), Entry("WSI5"),
    Entry("WSI6"), Entry("WSI7"), Entry("WSI8"), Entry("WSI9"), Entry("WSI10"), Entry("WSI11"),
    Entry("WSI12"), Entry("WSI14"),
    Blank(), Set(Flags, "WSIT"), Blank(),
    Text("//------------------BOT-DETECT------------"),
    Entry("BOT1"), Entry("BOT2"), Entry("BOT3"), Entry("BOT4"), Entry("BOT5"),
    Blank(), Set(Flags, "BOTT"), Blank(),
    Text("//----------------WEAPONS-BANS------------"),
    Entry("WB6"), Entry("WB3"), Entry("WB5"), Entry("WB4"), Entry("WB1"), Entry("WB2"),
    Entry("WB8"), Entry("WB9"), Entry("WB7"),
    Blank(), Set(Flags, "WBT"), Blank(),
    Text("//------------------BANNED-ITEMS------------"),
    Entry("WIB1"), Entry("WIB2"), Entry("WIB3"), Entry("WIB4"), Entry("WIB5"), Entry("WIB6"),
    Entry("WIB8"), Entry("WIB9"), Entry("WIB10"), Entry("WIB11"), Entry("WIB13"),
    Entry("WIB12"), Entry("WIB14"), Entry("WIB15"),
    Blank(), Set(Flags, "WIBT"), Blank(),
    Text("//---------------START-WEAPONS------------"),
    Entry("WSW1"), Entry("WSW2"), Entry("WSW3"), Entry("WSW4"), Entry("WSW5"), Entry("WSW6"),
    Entry("WSW7"), Entry("WSW8"), Entry("WSW9"),
    Blank(), Set(Flags, "WSWT"), Blank(),
    Blank(),
    Text("//-----------STARTING AMMO------------"),
    Entry("SAS"), Entry("SAB"), Entry("SAG"), Entry("SAR"), Entry("SASL"), Entry("SAC"),
    Blank(),
    Text("//--------------RUNE BANS--------------"),
    Entry("RNS"), Entry("RNR"), Entry("RNH"), Entry("RNG"), Entry("RNJ"), Entry("RNL"),
    Entry("RNI"), Entry("RNV"), Entry("RND"),
    Blank(), Set(Flags, "TRB"), Blank(),
    Text("//--------------AMMO BANS--------------"),
    Entry("AB1"), Entry("AB2"), Entry("AB3"), Entry("AB4"), Entry("AB5"), Entry("AB6"),
    Blank(), Set(Flags, "ABT"), Blank(),
    // The starting map, always last: the server loads it.
    Command("FSM"),
};
// Adding or dropping a row stops the build until this number is changed too. It counts rows, not
// written lines: with an empty IP box, one row fewer is written.
static_assert(std::size(kLines) == 239);

}  // namespace

// The span views the constant array without copying it, so it stays valid for the whole run.
std::span<const FileLine> FileLines() { return kLines; }

}  // namespace hv
