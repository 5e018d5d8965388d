#include "FetchConfig.h"

#include "tool/Paths.h"
#include "tool/UtilsBase.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUrl>
#include <kestrova/config.h>

namespace {
// What runs on an incoming call, whether a call is answered with no one there, and the folder a
// peer's files land in (the desktop's start-up folder would run one at login): a document that a
// link can name must not choose any. The keys are also protected in their "/readonly" form,
// which a getter would prefer.
const QList<QPair<QString, QString>> &protectedKeys() {
	static const QList<QPair<QString, QString>> keys{
	    {"ui", "command_line"},         {"ui", "command_line/readonly"},
	    {"ui", "disable_command_line"}, {"ui", "disable_command_line/readonly"},
	    {"ui", "auto_answer"},          {"ui", "auto_answer/readonly"},
	    {"ui", "download_folder"},      {"ui", "download_folder/readonly"},
	};
	return keys;
}
} // namespace

QString FetchConfig::addressOf(const QString &path) {
	if (path.isEmpty() || !QUrl(path, QUrl::TolerantMode).scheme().isEmpty()) return path;
	const QString file = Paths::getConfigFilePath(path, false);
	// As a file's address: a "?", "#" or "%" of its name would begin a query, a fragment or an
	// escape, and the core would read another file.
	return file.isEmpty() ? file : QUrl::fromLocalFile(file).toString();
}

QString FetchConfig::getFetchConfig(const QString &path, bool *error) {
	if (error) *error = false;
	if (path.isEmpty()) return path;
	const QString result = addressOf(path);
	if (result.isEmpty()) {
		qWarning() << "Remote provisioning path cannot be retrieved. Command have been cleaned";
		if (error) *error = true;
	}
	return result;
}

QString FetchConfig::toProvisioningUri(const QString &path) {
	// A backslash is a path's separator ("https://host\\dir\\c.xml"), but before the path of a web
	// address that holds an "@" it makes two addresses of one text: read with its backslashes, the
	// host is after the "@"; with slashes, the user information becomes a piece of the path, which
	// messages name. Such a text names no address, rather than one the user did not mean.
	static const QRegularExpression webStart(QStringLiteral("^\\s*https?:[/\\\\]*"),
	                                         QRegularExpression::CaseInsensitiveOption);
	if (const QRegularExpressionMatch start = webStart.match(path); start.hasMatch()) {
		static const QRegularExpression pathStart(QStringLiteral("[/?#]"));
		const qsizetype end = path.indexOf(pathStart, start.capturedEnd());
		const QString authority = path.left(end < 0 ? path.size() : end);
		if (authority.contains(QLatin1Char('\\')) && authority.contains(QLatin1Char('@'))) return QString();
	}
	QString text = path;
	text.replace(QLatin1Char('\\'), QLatin1Char('/'));
	return QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

FetchConfig::ProtectedEntries FetchConfig::saveProtectedEntries(const kestrova::Config &config) {
	ProtectedEntries saved;
	for (const auto &[section, key] : protectedKeys()) {
		const std::string coreSection = UtilsBase::appStringToCoreString(section);
		const std::string coreKey = UtilsBase::appStringToCoreString(key);
		ProtectedEntry entry{section, key, std::nullopt};
		if (config.hasEntry(coreSection, coreKey))
			entry.value = UtilsBase::coreStringToAppString(config.getString(coreSection, coreKey, ""));
		saved << entry;
	}
	return saved;
}

void FetchConfig::restoreProtectedEntries(kestrova::Config &config, const ProtectedEntries &saved) {
	for (const ProtectedEntry &entry : saved) {
		const std::string section = UtilsBase::appStringToCoreString(entry.section);
		const std::string key = UtilsBase::appStringToCoreString(entry.key);
		const bool exists = config.hasEntry(section, key);
		if (!entry.value) {
			if (exists) config.cleanEntry(section, key);
			continue;
		}
		// Unchanged entries are left alone, so a value of the factory file stays the factory's.
		const std::string value = UtilsBase::appStringToCoreString(*entry.value);
		if (!exists || config.getString(section, key, "") != value) config.setString(section, key, value);
	}
}
