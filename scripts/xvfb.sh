# Sourced by the scripts that run programs on an X server of their own (tests of real windows,
# the start-up benchmark): start_xvfb SIZE FOLDER [NUMBER] starts Xvfb with a screen of SIZE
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
