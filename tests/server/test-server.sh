#!/usr/bin/env bash
# The test web server: nginx on 127.0.0.1, on free ports, run by the calling user (when that is
# root, its workers stay root too, so they can read a build folder only root may enter). The
# config, pid, logs, temporary files and served files all live in RUNTIME.
#   test-server.sh start RUNTIME BUILD_BUCKET ASSETS   builds the bucket, starts nginx, writes
#                                                      RUNTIME/port, RUNTIME/tls-port and
#                                                      RUNTIME/h2-port (HTTPS with HTTP/2, its
#                                                      certificate signed by RUNTIME/tls/ca.pem)
#   test-server.sh stop RUNTIME
#   test-server.sh url RUNTIME                         prints http://127.0.0.1:PORT
#   test-server.sh run RUNTIME COMMAND ARGS…           runs the command with @SERVER@ in its
#                                                      arguments replaced by that address
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
echo_module=/usr/lib/nginx/modules/ngx_http_echo_module.so

stop() {
  local runtime="$1"
  [ -f "$runtime/nginx.pid" ] || return 0
  local pid
  pid="$(cat "$runtime/nginx.pid")"
  if kill -TERM "$pid" 2>/dev/null; then
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$runtime/nginx.pid"
}

start() {
  local runtime="$1" builder="$2" assets="$3"
  command -v nginx >/dev/null || { echo "nginx is not installed (scripts/install-deps.sh)" >&2; exit 1; }
  [ -f "$echo_module" ] || { echo "$echo_module is missing (package libnginx-mod-http-echo)" >&2; exit 1; }
  command -v openssl >/dev/null || { echo "openssl is not installed" >&2; exit 1; }
  stop "$runtime"
  rm -rf "$runtime"
  mkdir -p "$runtime"/{logs,tmp,tls,www/files}
  "$builder" "$assets" "$runtime/www/bucket" >/dev/null
  head -c $((4 << 20)) /dev/urandom > "$runtime/www/files/big.bin"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
    -keyout "$runtime/tls/key.pem" -out "$runtime/tls/cert.pem" 2>/dev/null
  # A test authority of this run only, and a server certificate it signed for 127.0.0.1.
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Catalogue test authority" \
    -keyout "$runtime/tls/ca-key.pem" -out "$runtime/tls/ca.pem" 2>/dev/null
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$runtime/tls/signed-key.pem" -out "$runtime/tls/signed.csr" 2>/dev/null
  printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' > "$runtime/tls/signed.ext"
  openssl x509 -req -in "$runtime/tls/signed.csr" -CA "$runtime/tls/ca.pem" \
    -CAkey "$runtime/tls/ca-key.pem" -CAcreateserial -days 2 -extfile "$runtime/tls/signed.ext" \
    -out "$runtime/tls/signed.pem" 2>/dev/null
  local user_line=""
  if [ "$(id -u)" -eq 0 ]; then
    user_line="user root root;"
  fi
  for _ in $(seq 40); do
    local port=$((20000 + RANDOM % 30000))
    local tls_port=$((port + 1))
    local h2_port=$((port + 2))
    sed -e "s|@RUNTIME@|$runtime|g" -e "s|@PORT@|$port|g" -e "s|@TLS_PORT@|$tls_port|g" \
        -e "s|@H2_PORT@|$h2_port|g" \
        -e "s|@USER@|$user_line|g" -e "s|@ECHO_MODULE@|$echo_module|g" \
        "$here/nginx.conf.in" > "$runtime/nginx.conf"
    if nginx -p "$runtime" -c "$runtime/nginx.conf" -e "$runtime/logs/error.log" 2>"$runtime/logs/start.log"; then
      echo "$port" > "$runtime/port"
      echo "$tls_port" > "$runtime/tls-port"
      echo "$h2_port" > "$runtime/h2-port"
      echo "test server on http://127.0.0.1:$port (pid $(cat "$runtime/nginx.pid"))"
      return 0
    fi
    grep -q "Address already in use" "$runtime/logs/start.log" || break
  done
  echo "nginx did not start:" >&2
  cat "$runtime/logs/start.log" >&2
  exit 1
}

case "${1:-}" in
  start) start "$(realpath -m "$2")" "$3" "$4" ;;
  stop) stop "$(realpath -m "$2")" ;;
  url) echo "http://127.0.0.1:$(cat "$2/port")" ;;
  run)
    url="http://127.0.0.1:$(cat "$2/port")"
    secure_url="https://127.0.0.1:$(cat "$2/h2-port")"
    export CURL_CA_BUNDLE="$2/tls/ca.pem"
    shift 2
    arguments=()
    for argument in "$@"; do
      argument="${argument//@SECURE_SERVER@/$secure_url}"
      arguments+=("${argument//@SERVER@/$url}")
    done
    exec "${arguments[@]}"
    ;;
  *) echo "usage: $0 start RUNTIME BUILD_BUCKET ASSETS | stop RUNTIME | url RUNTIME | run RUNTIME COMMAND…" >&2; exit 2 ;;
esac
