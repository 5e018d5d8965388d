// The Assistant's workflow hand-off to the CRM's web builder: which pages the builder's window
// may show.
#pragma once

#include <QUrl>

namespace OrvelleSupervisorWorkflow {
// https on port 443 without user information, on the origin's host or the service's web account
// site, and no "api" segment anywhere in the decoded path (any case).
bool browserURL(const QUrl &url, const QUrl &origin);
} // namespace OrvelleSupervisorWorkflow
