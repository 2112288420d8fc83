#!/usr/bin/env bash
# Plays a small game in English with Orca as it ships, speaking through a
# speech server of the test's own whose voice writes every utterance to a file.
# Usage: orca-speaks.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/a11y-session.sh
source "$(dirname "$0")/../support/a11y-session.sh"

start_reader_session "$1"

# The speech server wants a sound output even when no module plays a sound;
# libao's is there without a sound card.
speech=$a11y_home/speech
mkdir -p "$speech/modules"
cat > "$speech/speechd.conf" <<END
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
END
cat > "$speech/modules/capture.conf" <<END
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $speech/spoken"
AddVoice "en" "male1" "plain"
GenericLanguage "en" "en" "utf-8"
END
speech-dispatcher --run-single --timeout 0 --config-dir "$speech" --socket-path "$speech/socket" \
  --log-dir "$speech" >"$speech/server.out" 2>&1 &
own_last
export SPEECHD_ADDRESS=unix_socket:$speech/socket

# Orca writes its debug log into a pipe the test reads as it goes; the
# customization Orca loads from its settings folder makes each line leave as
# it is written. Orca ignores SIGTERM while idle.
mkdir "$a11y_home/orca"
printf 'from orca import debug\ndebug.debugFile.reconfigure(line_buffering=True)\n' \
  > "$a11y_home/orca/orca-customizations.py"
mkfifo "$a11y_home/orca.log"
orca --user-prefs "$a11y_home/orca" --debug-file "$a11y_home/orca.log" >"$a11y_home/orca.out" 2>&1 &
own_last KILL

status=0
"$Python" "$(dirname "$0")/orca-speaks.py" "$work/pelorix" "$work/pelorix.INI" 7 "$a11y_home/orca.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- Orca's own output:"; cat "$a11y_home/orca.out"
  echo "--- the speech server's voice:"; cat "$speech/spoken" 2>/dev/null || true
fi
exit "$status"
