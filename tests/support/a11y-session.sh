# Shared by the screen-reader tests, which source it first thing: the test
# runs again inside a session bus of its own, with a virtual X server and an
# accessibility bus of its own, and a home of its own so that nothing the
# accessibility tools write (the bus address, settings, speech logs) meets
# another run or the user's own session.

if [ -z "${PELORIX_OWN_SESSION_BUS:-}" ]; then
  export PELORIX_OWN_SESSION_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

# The Python that has the Debian packages' modules, whatever python3 comes
# first on PATH; it leaves no compiled files beside the tests' sources.
Python=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1

a11y_home=$(mktemp -d)
export HOME=$a11y_home
export XDG_RUNTIME_DIR=$a11y_home/run XDG_CONFIG_HOME=$a11y_home/config
export XDG_CACHE_HOME=$a11y_home/cache XDG_DATA_HOME=$a11y_home/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The bus launcher keeps the screen-reader switch in GSettings; in memory it
# dies with the run instead of staying on in a dconf database.
export GSETTINGS_BACKEND=memory

# Processes this script started and the signal that ends each, ended in
# reverse order by end_a11y_session.
a11y_pids=()
a11y_signals=()

# Marks the last process started in the background as one to end with the session.
own_last() { # [SIGNAL]
  a11y_pids+=($!)
  a11y_signals+=("${1:-TERM}")
}

end_a11y_session() {
  local i
  for ((i = ${#a11y_pids[@]} - 1; i >= 0; i--)); do
    kill -"${a11y_signals[i]}" "${a11y_pids[i]}" 2>/dev/null || true
    wait "${a11y_pids[i]}" 2>/dev/null || true
  done
  a11y_pids=()
  end_session
  rm -rf "$a11y_home"
}
trap end_a11y_session EXIT

# Starts the X server, then the accessibility bus for its display, and
# returns once the bus answers on the session bus.
start_a11y_session() { # WIDTHxHEIGHT
  start_x_server "$1"
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>>"$a11y_home/bus.log" &
  own_last
  gdbus wait --session org.a11y.Bus
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
}

# What a screen reader sets when it starts; the program reads it at start.
set_screen_reader_enabled() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<true>" >/dev/null
}

# What both tests play: the program in a work folder of its own with a
# stored 5 x 4 x 3 layout, in a session whose screen reader has started.
start_reader_session() { # PATH-TO-PELORIX
  make_work "$1"
  printf '[BoardSetup]\r\nWidth=5\r\nHeight=4\r\nColors=3\r\n' >"$work/pelorix.INI"
  start_a11y_session 1280x1024
  set_screen_reader_enabled
}
