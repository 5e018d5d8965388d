// What the telephony core holds of the accounts and their credentials, read in the core thread,
// and the fixture of the service tests that provision a line.
#pragma once

#include "../model/DriverFixture.h"
#include "FakeTovik7Account.h"
#include "ServiceTestSupport.h"

#include "app/utils/Utils.h"

namespace orvelle::test {

// What the core holds of the accounts and their credentials (read in the core thread).
struct CoreAccount {
	QString identity;
	QString displayName;
	QString server;
	QStringList routes;
	int expires = 0;
	bool push = true;
	bool registers = false;
	bool isDefault = false;
};
struct CoreState {
	QList<CoreAccount> accounts;
	// "username realm domain ha1 algorithm userid password" per record.
	QStringList credentials;
	int storeAuthInfo = -1;
};

inline QString text(const std::string &s) {
	return Utils::coreStringToAppString(s);
}
inline QString uri(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? text(address->asStringUriOnly()) : QString();
}

inline QString credential(const QStringList &fields) {
	return fields.join(' ');
}

inline CoreState readCore() {
	return inCore<CoreState>([] {
		CoreState state;
		const auto core = CoreModel::getInstance()->getCore();
		for (const auto &account : core->getAccountList()) {
			const auto params = account->getParams();
			CoreAccount entry;
			entry.identity = uri(params->getIdentityAddress());
			entry.displayName = text(params->getIdentityAddress()->getDisplayName());
			entry.server = uri(params->getServerAddress());
			for (const auto &route : params->getRoutesAddresses())
				entry.routes << uri(route);
			entry.expires = params->getExpires();
			entry.push = params->getPushNotificationAllowed();
			entry.registers = params->registerEnabled();
			entry.isDefault = account == core->getDefaultAccount();
			state.accounts << entry;
		}
		for (const auto &record : core->getAuthInfoList())
			state.credentials << credential({text(record->getUsername()), text(record->getRealm()),
			                                 text(record->getDomain()), text(record->getHa1()),
			                                 text(record->getAlgorithm()), text(record->getUserid()),
			                                 text(record->getPassword())});
		state.storeAuthInfo = core->getConfig()->getInt("sip", "store_auth_info", -1);
		return state;
	});
}

// A started core whose registrar wants the fake account's line by digest, the fake service, and
// the service under test.
class ServiceLineFixture : public QObject {
protected:
	std::unique_ptr<DriverFixture> mDriver;
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<Tovik7Service> mService;

	QVariant read(const char *name) const {
		return mService->property(name);
	}
	void setUpLine() {
		App::getInstance()->setCoreStarted(false);
		mDriver = std::make_unique<DriverFixture>();
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		registrar.realm = mAccount->sipRealm.toStdString();
		registrar.password = mAccount->sipPassword.toStdString();
		kestrova::sim::setRegistrar(mAccount->sipDomain.toStdString(), registrar);
	}
	void tearDownLine() {
		mService.reset();
		mAccount.reset();
		mServer.reset();
		mDriver.reset();
		App::getInstance()->setCoreStarted(false);
	}
	// Starts the core and a service that watches it; prepare runs on the service before the core
	// watch (and with it the restore of a saved session) starts on the next turn.
	void startService(const std::function<void(Tovik7Service &)> &prepare = {}) {
		mDriver->start(false);
		App::getInstance()->setCoreStarted(true);
		mService = std::make_unique<Tovik7Service>();
		if (prepare) prepare(*mService);
		QCoreApplication::processEvents();
	}
};

} // namespace orvelle::test
