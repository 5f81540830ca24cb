# Sourced by the scripts that run programs on an X server of their own (tests of real windows,
# the start-up benchmark). start_xvfb SIZE FOLDER [NUMBER] starts Xvfb with a screen of SIZE
# (e.g. 1280x1024) on display :NUMBER, or on a free display when NUMBER is empty, and waits
# until it answers. It sets xvfb_pid, exports DISPLAY and keeps the server's log in FOLDER;
# it returns 1 when the server did not come up.
start_xvfb() {
  local size=$1 folder=$2 number=${3:-} i
  if [ -n "$number" ]; then
    Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    echo "$number" >"$folder/display"
  else
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
      >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
  fi
  for ((i = 0; i < 200; i++)); do
    if [ -s "$folder/display" ] && [ -e "/tmp/.X11-unix/X$(head -n1 "$folder/display")" ]; then
      export DISPLAY=":$(head -n1 "$folder/display")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  return 1
}

# start_openbox FOLDER starts the openbox window manager on that display and waits until it
# manages the screen (it runs its start-up command then). It sets wm_pid and keeps its log in
# FOLDER; it returns 1 when openbox did not come up.
start_openbox() {
  local folder=$1 i
  openbox --sm-disable --startup "touch $folder/wm-ready" >"$folder/openbox.log" 2>&1 &
  wm_pid=$!
  for ((i = 0; i < 200; i++)); do
    [ -e "$folder/wm-ready" ] && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  return 1
}

# stop_x stops what start_openbox and start_xvfb started, and waits until they are gone.
stop_x() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
