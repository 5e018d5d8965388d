// Remote provisioning and the version check of the driver: the address checked and normalised,
// the request handed to the shell once the core runs, the address handed to the core, and the
// check for a newer version.
#include "CoreModel.h"

#include "CoreSecrets.h"
#include "FetchConfig.h"
#include "model/cli/LogText.h"
#include "model/setting/SettingsModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>

QString CoreModel::getFetchConfig(QString path, bool *error) {
	return FetchConfig::getFetchConfig(path, error);
}

void CoreModel::useFetchConfig(QString path, bool askForConfirmation) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Blanks around the address are no part of it, as the log lines read it: a leading one made a
	// web address a file name, a trailing one an escape in the address fetched.
	path = path.trimmed();
	bool error = false;
	const QString address = getFetchConfig(path, &error);
	if (error || address.isEmpty()) {
		qWarning().noquote() << log().arg("Could not get file path for fetching config");
		emit fetchConfigFailed(tr("fetching_config_empty_path_failure_error_message"));
		return;
	}
	if (mCore && mCore->getGlobalState() == kestrova::GlobalState::On) {
		emit requestFetchConfig(address, askForConfirmation);
		return;
	}
	// Whoever asked, a request that had to wait is confirmed by the user when it comes back.
	qInfo().noquote()
	    << log().arg("The core does not run: provisioning from %1 waits for it.").arg(LogText::provisioning(address));
	connect(
	    this, &CoreModel::globalStateChanged, this, [this, address] { useFetchConfig(address, true); },
	    Qt::SingleShotConnection);
}

bool CoreModel::setFetchConfig(QString path) {
	qDebug().noquote() << "setFetchConfig with " + LogText::provisioning(path);
	if (!path.isEmpty() && mCore) {
		// An address the URL parser cannot read is none: handed over empty, the core would clear
		// its provisioning address and the restart would provision nothing, unsaid. The log line
		// above read it the same way.
		const QString uri = FetchConfig::toProvisioningUri(path);
		if (!uri.isEmpty() && mCore->setProvisioningUri(UtilsBase::appStringToCoreString(uri)) == 0) {
			// Its secrets go to the keychain before the restart writes the configuration.
			mSecrets->provisioningAddressSet(mCore, uri);
			emit requestRestart();
			return true;
		}
		emit fetchConfigFailed(tr("fetching_config_invalid_address_error_message"));
	}
	qWarning().noquote() << "Remote provisionning cannot be retrieved. Command have been cleaned";
	return false;
}

void CoreModel::checkForUpdate(const std::string &version, bool requestedByUser) {
	mCheckVersionRequestedByUser = requestedByUser;
	const auto settings = SettingsModel::getInstance();
	if (!settings || !settings->isCheckForUpdateEnabled()) {
		qInfo().noquote() << log().arg("Check for update settings is not set");
		return;
	}
	if (!mCore) {
		qWarning().noquote() << log().arg("No core to check for update with");
		return;
	}
	// The core reads the address from the file: the getter writes the release address there
	// when the entry is empty.
	settings->getVersionCheckUrl();
	qInfo().noquote() << log().arg("Checking for update for version") << UtilsBase::coreStringToAppString(version);
	mCore->checkForUpdate(version);
}

bool CoreModel::isCheckVersionRequestedByUser() const {
	return mCheckVersionRequestedByUser;
}
