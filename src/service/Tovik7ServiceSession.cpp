// The saved session (the session document in the keychain, read back at the next start and its
// line provisioned again) and sign-out, which returns the whole service to its start.
#include "Tovik7Service.h"

#include "service/OrvelleSessionStore.h"
#include "service/OrvelleSupervisor.h"
#include "service/Tovik7Assistant.h"
#include "service/Tovik7LiveChatService.h"
#include "service/platform/OrvelleMacNotifications.h"
#include "tool/Paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSettings>
#include <cstring>

namespace {
constexpr char SessionFile[] = "tovik7-session.dat";
const QString Restoring =
    QStringLiteral("Restoring your saved sign-in. Complete any keychain prompt, or sign in again.");
const QString Locked =
    QStringLiteral("Orvelle could not unlock your saved sign-in. Unlock your keychain or sign in again.");
const QString NotSaved =
    QStringLiteral("Your sign-in could not be saved securely. You may need to sign in again after closing Orvelle.");
const QString Reconnecting =
    QStringLiteral("Could not reconnect to your saved account. Check your connection. Orvelle will try again shortly.");
const QString SignInAgain = QStringLiteral("Please sign in again to restore your Orvelle session.");
const QString ItemLeft = QStringLiteral(
    "You are signed out. Orvelle could not remove the saved keychain item; automatic sign-in is disabled.");
const QString NotCleared = QStringLiteral(
    "Orvelle could not clear the saved sign-in. Unlock your keychain and sign out again before closing the app.");

// The secret read from the keychain is overwritten once used. Only a buffer nobody else shares
// is touched: a shared one belongs to its other holders too.
void wipe(const QByteArray &data) {
	if (data.isDetached()) std::memset(const_cast<char *>(data.constData()), 0, size_t(data.size()));
}

// A reply the program refused as too large says nothing about the saved sign-in: tried again, as
// when the service could not be reached.
bool transient(int status, bool success) {
	return status == 0 || status == Tovik7Service::ReplyTooLarge || status == 408 || status == 429 || status >= 500 ||
	       (status >= 200 && status <= 299 && !success);
}
} // namespace

QString Tovik7Service::keychainAccount() {
	const QByteArray digest =
	    QCryptographicHash::hash(Paths::getAppLocalDirPath().toUtf8(), QCryptographicHash::Sha256).toHex();
	return "profile-" + QString::fromLatin1(digest);
}

QString Tovik7Service::sessionEnabledKey() {
	return "orvelle/session-enabled/" + keychainAccount();
}

void Tovik7Service::saveSession() {
	if (!mRemember) return;
	const int epoch = currentEpoch();
	const qint64 generation = ++mSaveGeneration;
	mSessionStore->write(
	    keychainAccount(), QJsonDocument(mSession).toJson(QJsonDocument::Compact),
	    [this, epoch, generation](qint32 status) {
		    if (currentEpoch() != epoch || !mRemember || mSaveGeneration != generation) return;
		    mSessionNotice = status == OrvelleKeychain::Success ? QString() : NotSaved;
		    emit changed();
	    },
	    sessionEnabledKey());
}

void Tovik7Service::restore() {
	if (mRestoring || mSignedIn || mBusy) return;
	if (!QSettings().value(sessionEnabledKey(), false).toBool()) return;
	const int epoch = currentEpoch();
	mRestoring = true;
	mSessionNotice = Restoring;
	emit changed();
	mSessionStore->read(keychainAccount(), [this, epoch](const OrvelleSessionStore::ReadResult &result) {
		if (currentEpoch() != epoch) {
			wipe(result.data);
			return;
		}
		mRestoring = false;
		mSessionNotice.clear();
		if (result.status == OrvelleKeychain::ItemNotFound) {
			emit changed();
			return;
		}
		if (result.status != OrvelleKeychain::Success) {
			mError = Locked;
			emit changed();
			return;
		}
		mSession = QJsonDocument::fromJson(result.data).object();
		wipe(result.data);
		const QUrl base(mSession.value("crm").toObject().value("api_base_url").toString());
		const QJsonValue token = mSession.value("tokens").toObject().value("access_token");
		if (!trusted(base, "https") || !token.isString() || token.toString().isEmpty()) {
			// Nothing usable: forgotten without a word.
			mSessionStore->disable(sessionEnabledKey());
			mSessionStore->remove(keychainAccount(), [](qint32) {});
			mSession = {};
			emit changed();
			return;
		}
		restoreProvisioning();
	});
}

void Tovik7Service::restoreProvisioning() {
	if (mSession.isEmpty() || mSignedIn || mBusy) return;
	mRestoreTimer.stop();
	mRemember = true;
	mBusy = true;
	mDisplayName = mSession.value("user").toObject().value("name").toString();
	emit changed();
	crmRequest(crmUrl("provisioning"), {}, false,
	           [this](int status, const QByteArray &body) {
		           const QJsonObject reply = QJsonDocument::fromJson(body).object();
		           const bool success = reply.value("success") == QJsonValue(true);
		           if (status >= 200 && status <= 299 && success) {
			           const QJsonObject sip = reply.value("data").toObject().value("sip").toObject();
			           const QString username = sip.value("username").toString();
			           const QString realm = sip.value("realm").toString();
			           // The clear password serves for the digest only.
			           const QByteArray ha1 = QCryptographicHash::hash(
			               (username + ':' + realm + ':' + sip.value("password").toString()).toUtf8(),
			               QCryptographicHash::Md5);
			           installSip(sip.value("identity").toString(), username, sip.value("domain").toString(), realm,
			                      QString::fromLatin1(ha1.toHex()));
			           return;
		           }
		           mError = transient(status, success) ? Reconnecting : SignInAgain;
		           mBusy = false;
		           emit changed();
		           if (transient(status, success)) mRestoreTimer.start();
	           },
	           true, RequestTimeoutMs, {});
}

void Tovik7Service::signOut() {
	mConversationBatch.reset();
	const int epoch = mEpoch->fetch_add(1, std::memory_order_acq_rel) + 1;
	mSessionNotice.clear();
	mRestoring = false;
	++mSaveGeneration;

	const bool disabled = mSessionStore->disable(sessionEnabledKey());
	mSessionStore->remove(keychainAccount(), [this, epoch, disabled](qint32 status) {
		// A new sign-in began meanwhile: the notice would be about an older session.
		if (currentEpoch() != epoch || mSignedIn || mRemember) return;
		// An item already gone is as good as removed.
		if (status != OrvelleKeychain::Success && status != OrvelleKeychain::ItemNotFound)
			mSessionNotice = disabled ? ItemLeft : NotCleared;
		emit changed();
	});
	mRemember = false;
	mProfileRequested = false;

	mSupervisor->context({}, {}, false, {}, {}, {});
	mAssistant->stop();
	mAssistant->forgetPass(true);
	mLineNumberTimer.stop();
	mLineNumberPending = false;
	mActiveNumber.clear();
	// Sent while the session still holds its tokens.
	mLiveChat->leave();
	mSessionRefresh.cancel();
	mRestoreTimer.stop();
	OrvelleMacNotifications::instance()->context({});

	mLoginCodeEmail.clear();
	mLoginCodeDeadline = mNow();
	mCountdownTimer.stop();
	emit loginCodeCountdownChanged();
	mBusy = false;
	mSignedIn = false;
	resetMessaging();
	// Checks of hidden conversations under way stop; a deletion's reply is dropped with the epoch.
	++mVisibilityGeneration;
	mMessageActionBusy = false;
	resetAttachments();
	resetConversationActions();

	// The final "away" and the pass's end must still reach the service; nothing else may.
	for (QNetworkReply *reply : mNetwork.findChildren<QNetworkReply *>()) {
		if (reply->isRunning() && !reply->property("tovik7FinalPresence").toBool() &&
		    !reply->property("tovik7PassEnd").toBool())
			reply->abort();
	}

	const QString identity = mLineIdentity;
	mSession = {};
	mLineIdentity.clear();
	mError.clear();
	mCallStatus = QStringLiteral("Offline");
	QFile::remove(Paths::getAppLocalDirPath() + SessionFile);
	if (!identity.isEmpty()) removeLineAccounts(identity, mEndpoints.sipProxyHost);
	emit changed();
}
