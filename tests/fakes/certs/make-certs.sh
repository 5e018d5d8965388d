#!/usr/bin/env bash
# Makes the test-only certificate authority and the fake server's certificate. The fake stands in
# for every host of the service (and of its object store) on loopback, so its certificate names
# them all; add a name here and run the script again when a test needs another host.
# Never used outside the tests: the key of this authority is public.
set -euo pipefail
cd "$(dirname "$0")"

names=(
  DNS:tovik7.example DNS:*.tovik7.example DNS:*.eu.tovik7.example DNS:*.sub.tovik7.example
  DNS:*.deep.sub.tovik7.example
  DNS:tovik7-storage.example DNS:s3.test-1.tovik7-storage.example DNS:*.s3.test-1.tovik7-storage.example
  DNS:elsewhere.example DNS:*.elsewhere.example
  DNS:localhost IP:127.0.0.1
)
san=$(IFS=,; echo "${names[*]}")
days=36500

openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days "$days" \
  -subj "/O=Orvelle tests/CN=Orvelle test authority" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"

openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/O=Orvelle tests/CN=tovik7.example"
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days "$days" \
  -extfile <(printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' "$san")
rm -f server.csr ca.srl
