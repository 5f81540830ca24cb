# Run by CTest before the Windows test programs: a new Wine prefix, and the Linux locales the
# runs name, in folders of the build. Variables: PREFIX, LOCALES, WINE.
foreach(locale en_US ru_RU ja_JP tr_TR)
  if(NOT EXISTS ${LOCALES}/${locale}.UTF-8/LC_CTYPE)
    file(MAKE_DIRECTORY ${LOCALES})
    execute_process(COMMAND localedef -i ${locale} -f UTF-8 ${LOCALES}/${locale}.UTF-8
                    RESULT_VARIABLE status)
    # localedef returns 1 for warnings about the locale's sources; only a missing file counts.
    if(NOT EXISTS ${LOCALES}/${locale}.UTF-8/LC_CTYPE)
      message(FATAL_ERROR "localedef could not make ${locale}.UTF-8 (status ${status})")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
# No Mono or Gecko to offer, and no window to show it in.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wineboot could not make the Wine prefix ${PREFIX} (status ${status})")
endif()
# The prefix is complete once its wineserver has written the registry and gone.
get_filename_component(wine_dir ${WINE} DIRECTORY)
find_program(WINESERVER NAMES wineserver64 wineserver PATHS ${wine_dir} /usr/lib/wine)
execute_process(COMMAND ${WINESERVER} -w)
