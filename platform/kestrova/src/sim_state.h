// The simulated servers and switches behind kestrova::sim, as the library itself reads them.
#pragma once

#include <string>

namespace kestrova::sim::detail {

// The content the provisioning server answers for uri; false when nothing answers there.
bool provisioningAnswer(const std::string &uri, std::string &content);
// The version server under urlRoot; false when nothing answers there.
bool versionServer(const std::string &urlRoot, std::string &latestVersion, std::string &downloadUrl);
// The log server at url accepts uploads and answers with link; false when nothing answers.
bool logUploadServer(const std::string &url, std::string &link);
void recordLogUpload(const std::string &url, const std::string &content);
bool limeAvailable();
void recordAbortedAuthentication(const std::string &username);
void resetServers();

} // namespace kestrova::sim::detail
