/*
 * Runs SIP logins for a form: the request goes to the core thread, and the manager's reports
 * return to the UI thread, where applyReport turns them into properties. Each attempt has its own
 * manager, which lives until a final report, a refused start or the end of the page. The
 * properties belong to the page, so successive attempts write to the same ones.
 */
#include "LoginPage.h"

#include "model/account/AccountManager.h"
#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <memory>

DEFINE_ABSTRACT_OBJECT(LoginPage)

LoginPage::LoginPage(QObject *parent) : QObject(parent) {
	Thread::mustBeInMainThread(getClassName());
}

LoginPage::~LoginPage() {
	Thread::mustBeInMainThread("~" + getClassName());
}

KestrovaEnums::RegistrationState LoginPage::getRegistrationState() const {
	return mRegistrationState;
}

void LoginPage::setRegistrationState(kestrova::RegistrationState state) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (mRegistrationState == KestrovaEnums::fromKestrova(state)) return;
	mRegistrationState = KestrovaEnums::fromKestrova(state);
	emit registrationStateChanged();
}

QString LoginPage::getErrorMessage() const {
	return mErrorMessage;
}

void LoginPage::setErrorMessage(const QString &message) {
	if (mErrorMessage == message) return;
	mErrorMessage = message;
	emit errorMessageChanged(message);
}

bool LoginPage::getBadIds() const {
	return mBadIds;
}

void LoginPage::setBadIds(bool badIds) {
	if (mBadIds == badIds) return;
	mBadIds = badIds;
	emit reasonChanged();
}

bool LoginPage::applyReport(kestrova::RegistrationState state, kestrova::Reason reason, const QString &message) {
	// The state signal goes out first, while badIds and errorMessage still hold their earlier
	// values.
	setRegistrationState(state);
	mBadIds = reason == kestrova::Reason::Forbidden;
	emit reasonChanged();
	// Only Failed sets a text. Failed with Forbidden and an empty message gives badIds true, the
	// translated default text and a true result.
	if (state == kestrova::RegistrationState::Failed)
		setErrorMessage(message.isEmpty()
		                    ? QCoreApplication::translate("LoginPage", "default_account_connection_state_error_toast")
		                    : message);
	return state == kestrova::RegistrationState::Failed || state == kestrova::RegistrationState::Ok ||
	       state == kestrova::RegistrationState::Cleared;
}

void LoginPage::login(const QString &username, const QString &password, QString displayName, QString domain,
                      KestrovaEnums::TransportType transportType, QString registrarUri, QString outboundProxyAddress,
                      QString connectionId) {
	// Clearing first lets the same error be signalled again when the next attempt fails alike.
	setErrorMessage(QString());
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	// The arguments are captured by copy because the work runs after this call may have returned.
	ThreadHandoff::post(driver.get(), [=] {
		auto *manager = new AccountManager();
		// Released by the first report that ends the attempt.
		const auto released = std::make_shared<bool>(false);
		// With the page as context, the handler runs in the page's thread, as setRegistrationState
		// demands. Deletion happens later in the manager's thread, so reports already queued can
		// still arrive; the flag drops them.
		connect(manager, &AccountManager::registrationStateChanged, this,
		        [this, manager, released](kestrova::RegistrationState state, kestrova::Reason reason,
		                                  const QString &message) {
			        // Once the attempt has ended, the removal of a refused account says nothing new.
			        if (*released) return;
			        if (!applyReport(state, reason, message)) return;
			        *released = true;
			        manager->deleteLater();
		        });
		// A page that goes before the attempt ends takes its manager along (in the core thread).
		connect(this, &QObject::destroyed, manager, &QObject::deleteLater);
		QString error;
		if (manager->login(username, password, displayName, domain, KestrovaEnums::toKestrova(transportType), &error,
		                   registrarUri, outboundProxyAddress, connectionId))
			return;
		ThreadHandoff::post(this, [this, error] { setErrorMessage(error); });
		// None does not end an attempt in applyReport, so this resets the state and badIds, leaves
		// the error text alone and does not release the manager.
		emit manager->registrationStateChanged(kestrova::RegistrationState::None, kestrova::Reason::None, QString());
		// A refused login is over: its manager (and any account model it made) goes now.
		manager->deleteLater();
	});
}
