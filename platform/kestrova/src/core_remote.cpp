// What the core fetches from or sends to servers: remote provisioning, the version check and
// the upload of the collected logs. The servers are the simulated ones of kestrova::sim.
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/logging.h"
#include "provisioned_entries.h"
#include "sim_state.h"

#include <QFile>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrova {
namespace {
constexpr char ProvisioningSection[] = "misc";
constexpr char ProvisioningKey[] = "config-uri";
// Largest provisioning document, in bytes: a larger one is refused before it is read whole.
constexpr qint64 ProvisioningLimit = 2097152;

// A provisioning address as the core's messages name it: without its user information, query
// and fragment, which may carry credentials (a password, a token), every other character escaped.
std::string shownAddress(const QUrl &url) {
	return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded)
	    .toStdString();
}

// Negative, zero or positive as a is older than, the same as or newer than b ("1.2.10" > "1.2.9").
int compareVersions(const std::string &a, const std::string &b) {
	std::istringstream left(a), right(b);
	std::string l, r;
	for (;;) {
		const bool hasLeft = bool(std::getline(left, l, '.'));
		const bool hasRight = bool(std::getline(right, r, '.'));
		if (!hasLeft && !hasRight) return 0;
		const long lv = hasLeft ? std::strtol(l.c_str(), nullptr, 10) : 0;
		const long rv = hasRight ? std::strtol(r.c_str(), nullptr, 10) : 0;
		if (lv != rv) return lv < rv ? -1 : 1;
	}
}

// The entries a document could not set, by name only (a value may be a secret), the first few.
void logRefused(const std::vector<provisioned_entries::Name> &refused) {
	if (refused.empty()) return;
	constexpr size_t Named = 20;
	std::string names;
	for (size_t i = 0; i < refused.size() && i < Named; ++i)
		names += (i ? ", [" : "[") + refused[i].first + "] " + refused[i].second;
	if (refused.size() > Named) names += " and " + std::to_string(refused.size() - Named) + " more";
	LoggingService::get()->write(
	    "kestrova", LogLevel::Warning,
	    "The provisioning document may not set " + std::to_string(refused.size()) +
	        (refused.size() > 1 ? " of its entries, left as they were: " : " of its entries, left as it was: ") +
	        names);
}

std::vector<std::filesystem::path> collectedLogFiles() {
	namespace fs = std::filesystem;
	std::vector<fs::path> files;
	const std::string folder = Core::getLogCollectionPath();
	const std::string prefix = Core::getLogCollectionPrefix();
	std::error_code error;
	if (folder.empty() || !fs::is_directory(folder, error)) return files;
	for (const auto &entry : fs::directory_iterator(folder, error)) {
		const std::string name = entry.path().filename().string();
		if (entry.is_regular_file(error) && name.rfind(prefix, 0) == 0 && entry.path().extension() == ".log")
			files.push_back(entry.path());
	}
	// "<prefix>2.log" holds older lines than "<prefix>1.log".
	std::sort(files.begin(), files.end(), std::greater<>());
	return files;
}
} // namespace

int Core::setProvisioningUri(const std::string &uri) {
	if (uri.empty()) {
		mConfig->cleanEntry(ProvisioningSection, ProvisioningKey);
		return 0;
	}
	const QUrl url(QString::fromStdString(uri), QUrl::StrictMode);
	const QString scheme = url.scheme().toLower();
	const bool usable = url.isValid() && ((scheme == "file" && !url.toLocalFile().isEmpty()) ||
	                                      ((scheme == "http" || scheme == "https") && !url.host().isEmpty()));
	if (!usable) return -1;
	mConfig->setString(ProvisioningSection, ProvisioningKey, uri);
	return 0;
}

void Core::setProvisioningRules(ProvisioningRules rules) {
	mProvisioningRules = std::move(rules);
}

std::string Core::getProvisioningUri() const {
	return mConfig->getString(ProvisioningSection, ProvisioningKey, "");
}

void Core::applyProvisioning() {
	const std::string uri = getProvisioningUri();
	const QUrl url(QString::fromStdString(uri));
	std::string content;
	std::string error;
	const std::string tooLarge = "The provisioning document from " + shownAddress(url) + " is larger than 2 MB";
	if (url.isLocalFile()) {
		QFile file(url.toLocalFile());
		if (!file.open(QIODevice::ReadOnly))
			error = "Cannot read the provisioning file " + shownAddress(url);
		else if (file.size() > ProvisioningLimit)
			error = tooLarge;
		else
			content = file.read(ProvisioningLimit + 1).toStdString();
		// A file that grew, or a device that tells no size.
		if (error.empty() && qint64(content.size()) > ProvisioningLimit) error = tooLarge;
	} else if (!sim::detail::provisioningAnswer(uri, content)) {
		error = "No answer from the provisioning server " + shownAddress(url);
	} else if (qint64(content.size()) > ProvisioningLimit) {
		error = tooLarge;
	}
	mProvisionedSections.clear();
	if (error.empty()) {
		const auto before = provisioned_entries::of(*mConfig);
		// Its names are judged as the file reader reads them back, XML or text alike.
		std::vector<Config::DocumentEntry> entries;
		if (Config::readDocument(content, entries)) {
			mConfig->merge(entries);
			for (const auto &entry : entries)
				mProvisionedSections.insert(entry.section);
		} else
			error = "Invalid provisioning document from " + shownAddress(url);
		const auto after = provisioned_entries::of(*mConfig);
		logRefused(provisioned_entries::undoRefused(
		    *mConfig, before, mProvisioningRules, [this, &before, &after](const std::string &section) {
			    return passwordKeptFor(section, before, after) ||
			           provisioned_entries::namesKeptClient(section, before, after, mAuthInfos);
		    }));
		noteAccountsAddressedByDocument(before);
	}
	// Which sections a document that could not be read makes is unknown: none moves.
	if (!error.empty())
		for (const auto &section : mConfig->getSectionsNamesList())
			mProvisionedSections.insert(section);
	const ConfiguringState status = error.empty() ? ConfiguringState::Successful : ConfiguringState::Failed;
	notify([status, error](const auto &listener, const auto &core) {
		listener->onConfiguringStatus(core, status, error);
	});
}

void Core::checkForUpdate(const std::string &currentVersion) {
	const std::string root = mConfig->getString("misc", "version_check_url_root", "");
	std::string latest, downloadUrl;
	VersionUpdateCheckResult result = VersionUpdateCheckResult::Error;
	if (!root.empty() && sim::detail::versionServer(root, latest, downloadUrl)) {
		result = compareVersions(latest, currentVersion) > 0 ? VersionUpdateCheckResult::NewVersionAvailable
		                                                     : VersionUpdateCheckResult::UpToDate;
	}
	if (result != VersionUpdateCheckResult::NewVersionAvailable) latest.clear(), downloadUrl.clear();
	notify([result, latest, downloadUrl](const auto &listener, const auto &core) {
		listener->onVersionUpdateCheckResultReceived(core, result, latest, downloadUrl);
	});
}

void Core::setLogCollectionUploadServerUrl(const std::string &url) {
	mLogUploadUrl = url;
}

std::string Core::getLogCollectionUploadServerUrl() const {
	return mLogUploadUrl;
}

void Core::uploadLogCollection() {
	const std::string url = mLogUploadUrl;
	notify([](const auto &listener, const auto &core) {
		listener->onLogCollectionUploadStateChanged(core, LogCollectionUploadState::InProgress, "");
	});
	std::string content;
	for (const auto &file : collectedLogFiles()) {
		std::ifstream in(file, std::ios::binary);
		content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}
	std::string link;
	std::string failure;
	if (content.empty())
		failure = "No collected logs to upload";
	else if (url.empty())
		failure = "No log upload server is set";
	else if (!sim::detail::logUploadServer(url, link))
		failure = "The log upload server " + url + " did not answer";

	if (!failure.empty()) {
		notify([failure](const auto &listener, const auto &core) {
			listener->onLogCollectionUploadStateChanged(core, LogCollectionUploadState::NotDelivered, failure);
		});
		return;
	}
	sim::detail::recordLogUpload(url, content);
	const size_t total = content.size();
	notify([total](const auto &listener, const auto &core) {
		listener->onLogCollectionUploadProgressIndication(core, total, total);
	});
	notify([link](const auto &listener, const auto &core) {
		listener->onLogCollectionUploadStateChanged(core, LogCollectionUploadState::Delivered, link);
	});
}

void Core::resetLogCollection() {
	sim::detail::recordOperation("Core::resetLogCollection");
	std::error_code error;
	for (const auto &file : collectedLogFiles())
		std::filesystem::remove(file, error);
}

} // namespace kestrova
