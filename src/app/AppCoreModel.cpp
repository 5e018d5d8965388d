// App's wiring to the telephony driver: the mirrored core state, provisioning, toasts, the
// badge, the OpenID countdown and the SIP credential prompt. Closures of the driver's signals
// start in the core thread and reach the UI thread through the bridge.
#include "App.h"

#include "StartupTimeline.h"
#include "app/accessibility/AccessibilityHelper.h"
#include "app/event-count/EventCountNotifier.h"
#include "app/item/RequestDialog.h"
#include "app/notifier/Notifier.h"
#include "app/notifier/NotifierValues.h"
#include "app/utils/Utils.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/call/CallList.h"
#include "core/setting/SettingsCore.h"
#include "model/cli/CliModel.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/thread/CallbackHelper.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QColor>
#include <QDebug>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/auth_info.h>
#include <kestrova/core.h>

namespace {
// Remote provisioning: the driver asks for a restart, for the user's confirmation of an
// address, or reports an address it cannot use. Each closure starts in the core thread.
void connectProvisioning(App *app, CoreModel *model, const std::function<void(std::function<void()>)> &toUi) {
	// The closure is called directly in the thread that emits, and all it does there is hand the
	// work on: restartCore belongs to the UI thread. Naming app as the context object drops the
	// connection when the App goes.
	QObject::connect(
	    model, &CoreModel::requestRestart, app,
	    [app, toUi] {
		    toUi([app] {
			    qInfo().noquote() << app->log().arg("Restarting core");
			    app->restartCore();
		    });
	    },
	    Qt::DirectConnection);
	QObject::connect(
	    model, &CoreModel::requestFetchConfig, app,
	    [app, toUi](QString path, bool askForConfirmation) {
		    toUi([app, path, askForConfirmation] { app->onRequestFetchConfig(path, askForConfirmation); });
	    },
	    Qt::DirectConnection);
	// No hand-over is needed here, unlike the two connections above: onFetchConfigFailed may be
	// called from any thread, because the toast it leads to changes to the UI thread by itself.
	QObject::connect(
	    model, &CoreModel::fetchConfigFailed, app, [app](QString message) { app->onFetchConfigFailed(message); },
	    Qt::DirectConnection);
}

const char *const DownloadLinkColorName = "main2_600";

// Text safe inside rich text and inside a quoted attribute, whichever quote it uses.
QString escapedForHtml(const QString &text) {
	// toHtmlEscaped leaves the single quote alone, yet the download link puts its address between
	// single quotes, where one more would end the attribute. The replacement has to come second,
	// or the ampersand it adds would be escaped again: a'b&c becomes a&#39;b&amp;c.
	return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}
// The style's colour when the style cannot be read (no engine).
const QColor DownloadLinkFallbackColor("#4E6074");
} // namespace

// Needs the bridge mCoreModelConnection to exist already. On that bridge invokeToCore runs a
// closure in the UI thread and invokeToModel runs one in the core thread, so "core" in the first
// name means the UI-side object. The closures are lambdas that Qt cannot recognise as duplicates:
// a second call would make every event arrive twice.
void App::connectCoreModel() {
	CoreModel *model = mCoreModelConnection->mModel;
	const auto toUi = [this](std::function<void()> fn) { mCoreModelConnection->invokeToCore(std::move(fn)); };

	// Rows 1 and 2 (restart, provisioning request) and 6 (provisioning failure).
	connectProvisioning(this, model, toUi);

	connect(
	    model, &CoreModel::globalStateChanged, this,
	    [this](const std::shared_ptr<kestrova::Core> &core, kestrova::GlobalState state, const std::string &) {
		    // Done here, before the hand-over, because the core is used in its own thread. Only
		    // the state travels on to the UI thread; the core pointer is not captured.
		    if (state == kestrova::GlobalState::Off && core) core->stopHidDevicesDetection();
		    if (state == kestrova::GlobalState::On) StartupTimeline::mark("core on");
		    mCoreModelConnection->invokeToCore([this, state] { onGlobalStateChanged(int(state), false); });
	    },
	    Qt::DirectConnection);
	// The slot itself is called in the core thread, which it insists on, since it walks the core's
	// accounts; it changes to the UI thread once an account has matched.
	connect(model, &CoreModel::authenticationRequested, this, &App::onAuthenticationRequested, Qt::DirectConnection);
	connect(
	    model, &CoreModel::configuringStatus, this,
	    [this](const std::shared_ptr<kestrova::Core> &, kestrova::ConfiguringState status, const std::string &message) {
		    Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
		    // The message is a reference that is only good during the signal, so it is turned into
		    // a string of its own before the queued closure captures it.
		    const QString text = Utils::coreStringToAppString(message);
		    // The restarting flag lives in the UI thread: it is read and cleared there.
		    mCoreModelConnection->invokeToCore([this, status, text] { onConfiguringStatus(int(status), text); });
	    },
	    Qt::DirectConnection);
	// Three hand-overs follow one another: to the UI thread to fetch mSettings, back to the core
	// thread to reload the settings, and again to the UI thread to open the page. Nesting them
	// keeps that order, so the main page opens after the reload.
	connect(
	    model, &CoreModel::accountAdded, this,
	    [this](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::Account> &account) {
		    Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
		    // Leaving here also leaves mOpenMainPageOnAccountAdded as it is, so an account added
		    // without a successful configuration does not use up the request.
		    if (CoreModel::getInstance()->getLastConfiguringStatus() != kestrova::ConfiguringState::Successful) return;
		    // The registration state is taken at the moment the account is added and passed to the
		    // page as it was then; a missing account counts as not registered.
		    const bool registered = account && account->getState() == kestrova::RegistrationState::Ok;
		    // The settings object is the UI thread's member: taken there, reloaded here.
		    mCoreModelConnection->invokeToCore([this, registered] {
			    Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
			    // This copy of the shared pointer keeps the settings object alive while the
			    // closure waits for the core thread, even if the member is replaced meanwhile.
			    // Without settings the reload is skipped, but the page still opens.
			    const QSharedPointer<SettingsCore> settings = mSettings;
			    mCoreModelConnection->invokeToModel([this, settings, registered] {
				    if (settings) settings->reloadSettings();
				    mCoreModelConnection->invokeToCore([this, registered] {
					    if (mOpenMainPageOnAccountAdded && mMainWindow)
						    QMetaObject::invokeMethod(mMainWindow, "openMainPage", Qt::DirectConnection,
						                              Q_ARG(QVariant, registered));
					    // Cleared even when there was no main window to open the page in: the
					    // request holds for one account and is not carried over to a later one.
					    mOpenMainPageOnAccountAdded = false;
				    });
			    });
		    });
	    },
	    Qt::DirectConnection);

	// Initial global state: the core was started before these connections existed.
	mCoreModelConnection->invokeToModel([this] {
		const auto core = CoreModel::getInstance()->getCore();
		// Without a core the state counts as Off, and the next line then has no detection to stop.
		// The result goes through onGlobalStateChanged with initialRead set, which records it
		// without treating it as a change.
		const kestrova::GlobalState state = core ? core->getGlobalState() : kestrova::GlobalState::Off;
		if (state == kestrova::GlobalState::Off && core) core->stopHidDevicesDetection();
		mCoreModelConnection->invokeToCore([this, state] { onGlobalStateChanged(int(state), true); });
	});

	// Both badge connections call refreshBadge directly in the core thread, where the events are
	// counted. They differ in the flag alone, which also announces the new default account.
	connect(
	    model, &CoreModel::unreadNotificationsChanged, this, [this] { refreshBadge(false); }, Qt::DirectConnection);
	connect(
	    model, &CoreModel::defaultAccountChanged, this, [this] { refreshBadge(true); }, Qt::DirectConnection);
	connect(
	    model, &CoreModel::versionUpdateCheckResultReceived, this,
	    [this](const std::shared_ptr<kestrova::Core> &, kestrova::VersionUpdateCheckResult result,
	           const std::string &version, const std::string &url, bool requestedByUser) {
		    Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
		    const QString appVersion = Utils::coreStringToAppString(version);
		    const QString appUrl = Utils::coreStringToAppString(url);
		    mCoreModelConnection->invokeToCore([this, result, appVersion, appUrl, requestedByUser] {
			    showVersionCheckResult(int(result), appVersion, appUrl, requestedByUser);
		    });
	    },
	    Qt::DirectConnection);

	// OpenID countdown.
	connect(
	    model, &CoreModel::oidcRemainingTimeBeforeTimeoutChanged, this,
	    [this](int remaining) {
		    // The member backs a QML property, so it is written and announced in the UI thread,
		    // where QML reads it.
		    mCoreModelConnection->invokeToCore([this, remaining] {
			    mRemainingTimeBeforeOidcTimeout = remaining;
			    emit remainingTimeBeforeOidcTimeoutChanged();
		    });
	    },
	    Qt::DirectConnection);
	// The opposite direction from the other connections: a signal of the App is carried to the
	// core thread and emitted there on the model.
	connect(this, &App::lForceOidcTimeout, this, [this] {
		mCoreModelConnection->invokeToModel([] {
			qDebug() << "App: force oidc timeout";
			emit CoreModel::getInstance()->forceOidcTimeout();
		});
	});
	connect(
	    model, &CoreModel::timeoutTimerStarted, this,
	    [this] {
		    // A QTimer may only be started and stopped in the thread it lives in, and mOidcTimer
		    // is a member of the App, so both the start and the stop go through the bridge.
		    mCoreModelConnection->invokeToCore([this] {
			    qDebug() << "App: oidc timer started";
			    mOidcTimer.start();
		    });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &CoreModel::timeoutTimerStopped, this,
	    [this] {
		    mCoreModelConnection->invokeToCore([this] {
			    qDebug() << "App: oidc timer stopped";
			    mOidcTimer.stop();
		    });
	    },
	    Qt::DirectConnection);
	// The tick subtracts nothing itself. It asks the model to refresh the remaining time, and the
	// property changes when oidcRemainingTimeBeforeTimeoutChanged brings a value back.
	connect(&mOidcTimer, &QTimer::timeout, this, [this] {
		mCoreModelConnection->invokeToModel([] { CoreModel::getInstance()->refreshOidcRemainingTime(); });
	});
}

void App::refreshBadge(bool defaultAccountChanged) {
	const int count = mEventCountNotifier->getCurrentEventCount();
	mCoreModelConnection->invokeToCore([this, count, defaultAccountChanged] {
		mEventCountNotifier->notifyEventCount(count);
		// The badge has its new count before listeners hear of the new default account. The
		// explicit "this->" is required: the parameter of the same name hides the signal.
		if (defaultAccountChanged) emit this->defaultAccountChanged();
	});
}

const QTimer &App::getOidcTimer() const {
	return mOidcTimer;
}

void App::onGlobalStateChanged(int state, bool initialRead) {
	if (initialRead) {
		setCoreGlobalState(state);
		setCoreStarted(state == int(kestrova::GlobalState::On));
		return;
	}
	qInfo().noquote() << log().arg("Core global state changed :") << state;
	// Here coreStarted is updated first, so whoever reacts to the new global state finds it
	// already matching. It is true for On alone: in Configuring, for example, the core counts as
	// not started.
	setCoreStarted(state == int(kestrova::GlobalState::On));
	setCoreGlobalState(state);
	// Components loaded from here on are compiled anew instead of being taken from the engine's
	// cache. The initial read returns before this, and before the user interface is set up there
	// is no engine to clear.
	if (state == int(kestrova::GlobalState::Configuring) && mEngine) mEngine->clearComponentCache();
}

void App::onConfiguringStatus(int status, const QString &message) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	// Outside a restart the status is dropped, failures included, so provisioning at the first
	// start shows no toast from here.
	if (!mIsRestarting) return;
	if (status == int(kestrova::ConfiguringState::Failed)) {
		const QString reason = message.isEmpty() ? tr("configuration_error_detail") : message;
		qWarning().noquote() << log().arg("Configuration failed (reason: %1)").arg(reason);
		Utils::showInformationPopup(tr("info_popup_error_title"),
		                            tr("info_popup_configuration_failed_message").arg(reason), false);
	}
	// Reached for every status, not just a failure: any outcome of the configuration ends the
	// restart.
	setIsRestarting(false);
}

void App::setOpenMainPageOnAccountAdded(bool open) {
	mOpenMainPageOnAccountAdded = open;
}

void App::whenMainWindowExists(std::function<void()> fn) {
	// To be called in the UI thread. If the window is missing, fn waits for the next
	// mainWindowChanged, and that closure calls this method again instead of fn. A signal sent
	// because the window was cleared therefore leads to a new wait, and fn still runs just once.
	if (mMainWindow) {
		fn();
		return;
	}
	// A main window cleared in the meantime is waited for again.
	connect(
	    this, &App::mainWindowChanged, this, [this, fn = std::move(fn)] { whenMainWindowExists(fn); },
	    Qt::SingleShotConnection);
}

void App::onRequestFetchConfig(const QString &path, bool askForConfirmation) {
	whenMainWindowExists([this, path, askForConfirmation] {
		const auto apply = [this, path] {
			if (mCoreModelConnection)
				mCoreModelConnection->invokeToModel([path] { CoreModel::getInstance()->setFetchConfig(path); });
		};
		if (!askForConfirmation) {
			apply();
			return;
		}
		// The address as the URL parser reads it: its password and query, which may carry
		// credentials, are not shown.
		auto *dialog = new RequestDialog(tr("remote_provisioning_dialog"), LogText::provisioning(path));
		// Answer 1 sends the address to the core; answer 0 resets the command interpreter's
		// processes; any other value does neither. The dialog goes in all cases, with deleteLater
		// because its own signal is still being delivered. The single-shot connection keeps a
		// second result from applying the address twice.
		connect(
		    dialog, &RequestDialog::result, this,
		    [this, dialog, apply](int answer) {
			    if (answer == 1)
				    apply();
			    else if (answer == 0 && mCliModelConnection)
				    mCliModelConnection->invokeToModel([] { CliModel::getInstance()->resetProcesses(); });
			    dialog->deleteLater();
		    },
		    Qt::SingleShotConnection);
		QMetaObject::invokeMethod(mMainWindow, "showConfirmationPopup",
		                          Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(dialog))));
	});
}

void App::onFetchConfigFailed(const QString &message) {
	showErrorToast(message);
}

void App::postWhenMainWindowExists(std::function<void()> fn) {
	// Whether a main window exists is read in the UI thread, which owns it.
	const auto wait = [this, fn = std::move(fn)] { whenMainWindowExists(fn); };
	// Before setSelf has made the bridge, the closure is posted straight to the App, so early
	// notices, such as a file that could not be read at start-up, are not lost.
	if (mCoreModelConnection)
		mCoreModelConnection->invokeToCore(wait);
	else
		ThreadHandoff::post(this, wait);
}

void App::showErrorToast(const QString &message) {
	// The title is translated when the toast is shown, not when it is requested, so a message from
	// early start-up still gets the catalogue installed by then.
	postWhenMainWindowExists([message] { Utils::showInformationPopup(tr("info_popup_error_title"), message, false); });
}

void App::showDataNotice(const QString &message) {
	postWhenMainWindowExists(
	    [message] { Utils::showLastingInformationPopup(tr("info_popup_error_title"), message, false); });
}

void App::showVersionCheckResult(int result, const QString &version, const QString &url, bool requestedByUser) {
	switch (kestrova::VersionUpdateCheckResult(result)) {
	case kestrova::VersionUpdateCheckResult::UpToDate:
		// An automatic check stays silent when nothing is new. The other two outcomes are shown
		// whoever asked.
		if (requestedByUser)
			Utils::showInformationPopup(tr("info_popup_version_up_to_date_title"),
			                            tr("info_popup_version_up_to_date_message"), true);
		break;
	case kestrova::VersionUpdateCheckResult::NewVersionAvailable: {
		// The version and the address come from the network and go into rich text: escaped.
		QColor color = mEngine ? Utils::getDefaultStyleColor(DownloadLinkColorName) : QColor();
		// Covers both a missing engine and a style without that colour: name() of an invalid
		// colour would give black.
		if (!color.isValid()) color = DownloadLinkFallbackColor;
		// Only a web address becomes a link: the toast opens it outside the program.
		const QString scheme = QUrl(url).scheme().toLower();
		// Any other scheme, such as "file", is shown as plain escaped text. The three values go
		// into one arg call, which fills the places in a single pass: in chained calls, a "%20"
		// inside the address would itself be taken for a place to fill.
		const QString link = scheme == QLatin1String("https") || scheme == QLatin1String("http")
		                         ? QStringLiteral("<a href='%1'><font color='%2'>%3</font></a>")
		                               .arg(escapedForHtml(url), color.name(),
		                                    escapedForHtml(tr("info_popup_new_version_download_label")))
		                         : escapedForHtml(url);
		// The version is escaped here, but link is already finished markup; escaping it again
		// would show its tags as text.
		Utils::showRichInformationPopup(
		    tr("info_popup_new_version_available_title"),
		    tr("info_popup_new_version_available_message").arg(escapedForHtml(version), link), true);
		break;
	}
	case kestrova::VersionUpdateCheckResult::Error:
		Utils::showInformationPopup(tr("info_popup_error_title"), tr("info_popup_error_checking_update"), false);
		break;
	}
}

void App::checkForUpdate(bool requestedByUser) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (!CoreModel::getInstance() || !mCoreModelConnection) return;
	const std::string version = Utils::appStringToCoreString(applicationVersion());
	mCoreModelConnection->invokeToModel([this, version, requestedByUser] {
		Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
		// Read in the core thread. An automatic check is skipped only if both the built-in address
		// and the configured one are missing, and absent settings count as no configured address.
		// A check the user asked for goes on to the core regardless.
		const auto settings = SettingsModel::getInstance();
		// Without any address to ask, an automatic check could only fail, at every start.
		if (!requestedByUser && std::string_view(Constants::VersionCheckReleaseUrl).empty() &&
		    (!settings || settings->getVersionCheckUrl().isEmpty())) {
			qInfo().noquote() << log().arg("No release address to check for updates against");
			return;
		}
		CoreModel::getInstance()->checkForUpdate(version, requestedByUser);
	});
}

// SIP credential prompt ------------------------------------------------------------------

void App::onAuthenticationRequested(const std::shared_ptr<kestrova::Core> &core,
                                    const std::shared_ptr<kestrova::AuthInfo> &authInfo, kestrova::AuthMethod method) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (!authInfo || !core) return;
	const std::string username = authInfo->getUsername();
	const std::string domain = authInfo->getDomain();
	bool matched = false;
	for (const auto &account : core->getAccountList()) {
		if (!account) continue;
		if (const auto own = account->findAuthInfo()) {
			// An account with credentials of its own is known by them alone.
			if (own->isEqualButAlgorithms(authInfo)) matched = true;
		} else {
			// An account without credentials is matched by its identity: user name and domain must
			// both be equal. A request for "bob" on domain "d1" matches the identity of bob on d1,
			// not that of bob on d2. Missing parameters or a missing identity mean no match.
			const auto params = account->getParams();
			const auto identity = params ? params->getIdentityAddress() : nullptr;
			matched = identity && username == identity->getUsername() && domain == identity->getDomain();
		}
		if (matched) break;
	}
	// A request that fits no account ends here without a prompt. For the others, the closure holds
	// shared pointers to the core and the request, which keep both alive until the user has
	// answered.
	if (!matched || !mCoreModelConnection) return;
	const QString appUsername = Utils::coreStringToAppString(username);
	const QString appDomain = Utils::coreStringToAppString(domain);
	mCoreModelConnection->invokeToCore([this, core, authInfo, method, appUsername, appDomain] {
		promptForCredentials(core, authInfo, method, appUsername, appDomain);
	});
}

void App::promptForCredentials(const std::shared_ptr<kestrova::Core> &core,
                               const std::shared_ptr<kestrova::AuthInfo> &authInfo, kestrova::AuthMethod method,
                               const QString &username, const QString &domain) {
	if (!mMainWindow) {
		// Matched again once the main window is there, against the accounts of that moment,
		// in the core thread that owns them.
		connect(
		    this, &App::mainWindowChanged, this,
		    [this, core, authInfo, method] {
			    if (mCoreModelConnection)
				    mCoreModelConnection->invokeToModel(
				        [this, core, authInfo, method] { onAuthenticationRequested(core, authInfo, method); });
		    },
		    Qt::SingleShotConnection);
		return;
	}
	// Checked after the window, so a request of another method may wait for the main window too
	// before it is dropped here.
	if (method != kestrova::AuthMethod::HttpDigest) return;
	qInfo().noquote() << log().arg("Received HttpDigest");
	// Owned by the dialog that keeps it (through the script engine); the answer goes with it.
	auto *callback = new CallbackHelper();
	// The script engine may delete the object once no script refers to it. It is also the context
	// of the connection below, so the closure, with the core and the request it holds, goes at the
	// same time.
	QJSEngine::setObjectOwnership(callback, QJSEngine::JavaScriptOwnership);
	connect(
	    callback, &CallbackHelper::cb, callback,
	    [this, core, authInfo, username](QVariant value) {
		    if (!mCoreModelConnection) return;
		    mCoreModelConnection->invokeToModel([this, core, authInfo, username, value] {
			    const QString password = value.toString();
			    Thread::mustBeInKestrovaThread(log().arg("reauthenticate"));
			    // An empty answer changes nothing: the request keeps its old state and no
			    // registration is tried.
			    if (password.isEmpty()) {
				    qDebug().noquote() << log().arg("ERROR : empty password");
				    return;
			    }
			    qDebug().noquote() << log().arg("Reset password for %1").arg(username);
			    // The order matters: the password has to be in the credentials, and the
			    // credentials in the core, before the registrations are refreshed, or they would
			    // be tried without it.
			    authInfo->setPassword(Utils::appStringToCoreString(password));
			    core->addAuthInfo(authInfo);
			    core->refreshRegisters();
		    });
	    },
	    Qt::DirectConnection);
	QMetaObject::invokeMethod(mMainWindow, "reauthenticateAccount", Qt::DirectConnection, Q_ARG(QVariant, username),
	                          Q_ARG(QVariant, domain),
	                          Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(callback))));
}

// What the core-thread models hand over ------------------------------------------------------

void App::notifyIncomingCall(const std::shared_ptr<kestrova::Call> &call) {
	bool notified = false;
	// withNotifier runs the closure before it returns, or not at all. That is why it can capture
	// by reference, and why notified afterwards tells whether there was a notifier.
	withNotifier([&](Notifier *notifier) {
		qInfo().noquote() << log().arg("Incoming received, display call notification");
		notifier->notifyReceivedCall(NotifierValues::incomingCall(call));
		notified = true;
	});
	if (!notified) qWarning().noquote() << log().arg("App notifier is null ! Cannot display call notification");
}

void App::notifyReceivedMessages(const std::shared_ptr<kestrova::ChatRoom> &room,
                                 const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) {
	withNotifier([&](Notifier *notifier) {
		notifier->notifyReceivedMessages(NotifierValues::receivedMessages(room, messages));
	});
}

void App::publishCallPresence(int callCount) {
	const auto accounts = getAccountList();
	if (!accounts) return;
	// Two calls or one give Busy, none gives Online. The same presence is requested for every
	// account in the list.
	const auto presence = callCount > 0 ? KestrovaEnums::Presence::Busy : KestrovaEnums::Presence::Online;
	for (int row = 0; row < accounts->rowCount(); ++row)
		if (const auto account = accounts->getAt<AccountCore>(row)) emit account->lSetPresence(presence, false, false);
}

void App::openAutoAnsweredCallView(const QString &callId) {
	openAutoAnsweredCallView(callId, true);
}

void App::openAutoAnsweredCallView(const QString &callId, bool retry) {
	const auto calls = getCallList();
	if (!calls) return;
	if (const auto call = calls->findCallByCallId(callId)) {
		Utils::openCallsWindow(call);
		return;
	}
	// The call may not be in the list yet, so the search is repeated once from a posted closure.
	// That second run passes false and ends in the warning below instead of posting itself again
	// without end.
	if (retry) {
		ThreadHandoff::post(this, [this, callId] { openAutoAnsweredCallView(callId, false); });
		return;
	}
	qWarning().noquote()
	    << log().arg("Auto answered call %1 not found in call list, no call view displayed").arg(callId);
}

void App::announceMessage(const QString &message) {
	AccessibilityHelper::announceMessage(message, nullptr, false);
}
