/*
 * Carries account creation and code verification to the core thread and relays each outcome as a
 * signal in the UI thread. A manager serves one step and is released by the handler that ends it.
 * The token and its address are the only state kept between steps: they are written in the UI
 * thread and copied into a request when it is posted.
 */
#include "RegisterPage.h"

#include "model/account/AccountManager.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <kestrova/dial_plan.h>
#include <memory>

DEFINE_ABSTRACT_OBJECT(RegisterPage)

namespace {
// Releases a manager once, whichever handler ends its attempt first.
std::function<void()> releaser(AccountManager *manager) {
	// Copies of the returned function share this flag, so a second outcome cannot touch a manager
	// that is already deleted.
	auto released = std::make_shared<bool>(false);
	return [manager, released] {
		if (*released) return;
		*released = true;
		manager->deleteLater();
	};
}
} // namespace

RegisterPage::RegisterPage(QObject *parent) : QObject(parent) {
	Thread::mustBeInMainThread(getClassName());
}

RegisterPage::~RegisterPage() {
	Thread::mustBeInMainThread("~" + getClassName());
}

// Address and token are cleared together, as a token counts only for the address it was obtained
// for.
void RegisterPage::forgetToken() {
	mLastRegisterAddress.clear();
	mLastConvertedToken.clear();
}

void RegisterPage::registerNewAccount(const QString &username, const QString &password, const QString &email,
                                      const QString &countryCallingCode, const QString &phoneNumber) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	// The remembered pair is copied here, in the UI thread, so the core thread never reads members
	// that may change meanwhile.
	ThreadHandoff::post(driver.get(), [=, lastAddress = mLastRegisterAddress, lastToken = mLastConvertedToken] {
		using RegisterType = AccountManager::RegisterType;
		const RegisterType type = email.isEmpty() ? RegisterType::Phone : RegisterType::Email;
		QString address = email;
		if (type == RegisterType::Phone) {
			const auto plan = kestrova::DialPlan::byCcc(UtilsBase::appStringToCoreString(countryCallingCode));
			// No numbering plan for that code: the number cannot be written in international form.
			if (!plan) {
				const QString error =
				    QCoreApplication::translate("RegisterPage", "assistant_register_unknown_country_code_error")
				        .arg(countryCallingCode);
				// No manager exists yet on this path, so there is nothing to release. The token is
				// forgotten before the signal, so a handler that retries at once starts without
				// it.
				ThreadHandoff::post(this, [this, error] {
					forgetToken();
					emit registerNewAccountFailed(error);
				});
				return;
			}
			address = UtilsBase::coreStringToAppString(
			    plan->formatPhoneNumber(UtilsBase::appStringToCoreString(phoneNumber), false));
		}
		auto *manager = new AccountManager();
		const auto release = releaser(manager);
		// The handlers are connected before the request starts, so an early outcome is not missed.
		// The address reported is the e-mail or the formatted number, not the number as typed.
		connect(manager, &AccountManager::newAccountCreationSucceed, this,
		        [this, type, address, release](const QString &sipAddress) {
			        emit newAccountCreationSucceed(type == RegisterType::Email, address, sipAddress);
			        release();
		        });
		connect(manager, &AccountManager::registerNewAccountFailed, this, [this, release](const QString &error) {
			forgetToken();
			emit registerNewAccountFailed(error);
			release();
		});
		// Unlike a general failure, a field error keeps the token: a corrected attempt with the
		// same address can use it again.
		connect(manager, &AccountManager::errorInField, this,
		        [this, release](const QString &field, const QString &error) {
			        emit errorInField(field, error);
			        release();
		        });
		connect(manager, &AccountManager::phoneNumberValidationNotAvailable, this, [this, release] {
			emit phoneNumberValidationNotAvailable();
			release();
		});
		// Not an end of the attempt, so the manager is kept for the outcome still to come.
		connect(manager, &AccountManager::tokenConversionSucceed, this, [this, address](const QString &token) {
			mLastRegisterAddress = address;
			mLastConvertedToken = token;
			emit tokenConversionSucceed();
		});
		// Compared after formatting: a token obtained for A goes along with A again, while a
		// request for B passes an empty one.
		manager->registerNewAccount(username, password, type, address, lastAddress == address ? lastToken : QString());
	});
}

void RegisterPage::linkNewAccountUsingCode(const QString &code, bool registerWithEmail,
                                           const QString &sipIdentityAddress) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	ThreadHandoff::post(driver.get(), [=] {
		auto *manager = new AccountManager();
		const auto release = releaser(manager);
		// Only a successful link forgets the token here; a failed one leaves it for another
		// attempt.
		connect(manager, &AccountManager::linkingNewAccountWithCodeSucceed, this, [this, release] {
			forgetToken();
			emit linkingNewAccountWithCodeSucceed();
			release();
		});
		connect(manager, &AccountManager::linkingNewAccountWithCodeFailed, this, [this, release](const QString &error) {
			emit linkingNewAccountWithCodeFailed(error);
			release();
		});
		manager->linkNewAccountUsingCode(
		    code, registerWithEmail ? AccountManager::RegisterType::Email : AccountManager::RegisterType::Phone,
		    sipIdentityAddress);
	});
}
