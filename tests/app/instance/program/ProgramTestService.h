// Where a program built with test hooks finds the test's fake service and line registrar.
#pragma once

namespace ProgramTestService {
// From the environment, each only when set:
// - ORVELLE_TEST_PROXY ("host:port"): every connection goes through the fake's proxy on loopback;
// - ORVELLE_TEST_CA_FILE: its test authority is the only one trusted;
// - ORVELLE_TEST_REGISTRAR ("<domain> <realm> <password>"): a simulated registrar in this process
//   for the line's domain, asking for the digest of that password;
// - ORVELLE_TEST_ASSISTANT_STORE ("<host> <bucket>"): the object store of the Assistant's
//   attachments, as a deployment's settings name it.
void install();
} // namespace ProgramTestService
