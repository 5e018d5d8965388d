// The Assistant's workflow plans and their hand-off to the CRM's web builder: which designs make a
// plan, and which pages the builder's window may show.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace OrvelleSupervisorWorkflow {
// The plan of a workflow design from an Assistant reply, with its lists checked and its steps
// rebuilt; an empty object when any rule fails (there is no partial plan).
QJsonObject parse(const QJsonObject &design);
// https on port 443 without user information, on the origin's host or the service's web account
// site, and no "api" segment anywhere in the decoded path (any case).
bool browserURL(const QUrl &url, const QUrl &origin);
// What the builder window needs to carry a plan into the web builder ("origin", "url", "script",
// "title"), for target "workflow" or "agent"; an empty object when the plan is not the actor's,
// not ready for the target, or base is not the service's web API.
QJsonObject handoff(const QJsonObject &design, const QUrl &base, const QString &actorId, const QString &target);
// The bootstrap script around its data, written so that no text of the plan can end the script.
QString bootstrap(const QJsonObject &data);
} // namespace OrvelleSupervisorWorkflow
