#!/usr/bin/env bash
# The remote road behind a distant server: the test nginx (tests/server) behind
# bench/latency-proxy.py with DELAY_MS each way and a link of MBIT, over HTTPS with HTTP/2 and
# over plain HTTP/1.1. Prints, for the road of one add-on (list, page, add-on file) and for a
# fling through a 10 000-record list, the requests nginx answered and the connections the proxy
# saw; then the add-on page's fetch against its floor and a 50 MiB download killed at half.
#   bench/remote-road.sh BUILD_FOLDER [DELAY_MS] [MBIT]
set -euo pipefail

build="$(realpath "$1")"
delay="${2:-50}"
mbit="${3:-40}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
work="$build/remote-road-bench"
server="$work/server"
proxies=()

stop() {
  for pid in "${proxies[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  "$root/tests/server/test-server.sh" stop "$server"
}
trap stop EXIT

rm -rf "$work"
mkdir -p "$work"
"$root/tests/server/test-server.sh" start "$server" "$build/tools/build_bucket" "$root/assets" >/dev/null
head -c $((50 << 20)) /dev/urandom > "$server/www/files/big50.bin"

# 10 000 records whose names and previews are distinct keys (links to the bucket's objects), so
# every card that comes into view costs its own fetches.
python3 - "$server/www" <<'PY'
import json, os, sys
www = sys.argv[1]
source = json.load(open(os.path.join(www, "bucket", "objectsList.txt")))
target = os.path.join(www, "bucket10k")
for folder in ("names", "previews"):
    os.makedirs(os.path.join(target, folder))
for name in ("descriptions", "pictures", "addons"):
    os.symlink(os.path.join(www, "bucket", name), os.path.join(target, name))
records = []
for i in range(10000):
    record = dict(source[i % len(source)])
    name, preview = f"names/{i}.json", f"previews/{i}.jpg"
    os.symlink(os.path.join(www, "bucket", record["AddonNameFileKey"]), os.path.join(target, name))
    os.symlink(os.path.join(www, "bucket", record["PreviewImageKey"]), os.path.join(target, preview))
    record["AddonNameFileKey"], record["PreviewImageKey"] = name, preview
    records.append(record)
json.dump(records, open(os.path.join(target, "objectsList.txt"), "w"))
PY

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start_proxy() {  # TARGET_PORT STATS: the proxy's port in $proxy_port
  proxy_port="$(free_port)"
  python3 "$here/latency-proxy.py" --listen "127.0.0.1:$proxy_port" --target "127.0.0.1:$1" \
    --delay-ms "$delay" --rate-mbit "$mbit" --stats "$2" >"$2.log" 2>&1 &
  proxies+=("$!")
  for _ in $(seq 50); do
    [ -f "$2" ] && break
    sleep 0.1
  done
}

start_proxy "$(cat "$server/h2-port")" "$work/secure.json"
secure_proxy="$proxy_port"
start_proxy "$(cat "$server/port")" "$work/plain.json"
plain_proxy="$proxy_port"
export CURL_CA_BUNDLE="$server/tls/ca.pem"

connections() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["connections"])' "$1"; }
requests() { wc -l < "$server/logs/access.log"; }

measure() {  # NAME STATS COMMAND...
  local name="$1" stats="$2"
  local log="$work/${name//[^a-zA-Z0-9]/-}.log"
  shift 2
  local requests_before connections_before
  requests_before="$(requests)"
  connections_before="$(connections "$stats")"
  "$@" > "$log" 2>&1 || { echo "$name failed, see $log" >&2; tail -5 "$log" >&2; }
  sleep 1.2
  local fetched=$(( $(requests) - requests_before ))
  local opened=$(( $(connections "$stats") - connections_before ))
  python3 -c 'import sys; n, f, o = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]); print(f"{n}: {f} objects fetched on {o} connections: {o / max(f, 1):.3f} per object")' "$name" "$fetched" "$opened"
}

app="$build/addon_catalogue"
road=("$root/tests/scripts/run-road.sh" "$app" "$build/recording_opener" "$root/tests/scripts/remote-road.script")
measure "road over HTTPS/2" "$work/secure.json" sh "${road[@]}" "$work/road-secure" cache/addons/ocean-depths.mcaddon \
  --remote "https://127.0.0.1:$secure_proxy/bucket"
measure "road over HTTP/1.1" "$work/plain.json" sh "${road[@]}" "$work/road-plain" cache/addons/ocean-depths.mcaddon \
  --remote "http://127.0.0.1:$plain_proxy/bucket"
for scheme in secure plain; do
  port_var="${scheme}_proxy"
  protocol=https
  [ "$scheme" = plain ] && protocol=http
  rm -rf "$work/fling-$scheme"
  measure "fling through 10 000 records over $protocol" "$work/$scheme.json" \
    "$app" --headless --render-scale 0.25 --language en --ads-fill never \
    --remote "$protocol://127.0.0.1:${!port_var}/bucket10k" --data-dir "$work/fling-$scheme/data" \
    --script "$here/fling.script"
done

mapfile -t page < <(python3 - "$server/www/bucket/objectsList.txt" <<'PY'
import json, sys
for record in json.load(open(sys.argv[1])):
    if "ocean-depths" in record["AddonKey"]:
        print(record["DescriptionKey"])
        for key in record["ImageKeys"]:
            print(key)
PY
)
"$build/remote_road_bench" page "https://127.0.0.1:$secure_proxy/bucket" $((2 * delay)) "$mbit" \
  "$work/page-cache" "${page[@]}"
OBJECT_SIZE=$((50 << 20)) "$build/remote_road_bench" resume "https://127.0.0.1:$secure_proxy/files" \
  big50.bin "$work/resume-cache" "$server/logs/access.log"
