// The Win32 API for the host's Windows-only parts, without the macros that would rename the
// launcher's own CopyFile and PlaySound.
#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef CopyFile
#undef PlaySound
#endif
