/*
 * Publishes fixed product strings and the program's folder as context properties, which QML looks
 * up by name without an import.
 */
#include "ShellContext.h"

#include <QCoreApplication>
#include <QQmlContext>

namespace {
const QString ApplicationLicence = QStringLiteral("GPLv3");
const QString ApplicationLicenceUrl = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
const QString CopyrightRangeDate = QStringLiteral("2024-2026");
} // namespace

// The application object must exist by now, since the folder is asked of it. Called before the
// pages are loaded, this keeps their bindings from meeting undefined names.
void ShellContext::setProperties(QQmlContext *context) {
	context->setContextProperty("applicationDirPath", QCoreApplication::applicationDirPath());
	context->setContextProperty("applicationVendor", "Orvelle");
	context->setContextProperty("applicationLicence", ApplicationLicence);
	context->setContextProperty("applicationLicenceUrl", ApplicationLicenceUrl);
	context->setContextProperty("copyrightRangeDate", CopyrightRangeDate);
	context->setContextProperty("applicationName", "Orvelle");
	context->setContextProperty("executableName", "orvelle");
}
