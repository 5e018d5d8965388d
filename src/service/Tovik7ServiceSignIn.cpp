// Password and e-mailed-code sign-in and the resend countdown.
#include "Tovik7Service.h"

#include "service/Tovik7LoginCode.h"

#include <QJsonDocument>

namespace {
const QString ProvisioningLogin = QStringLiteral("/v1/mobile/login");
const QString ProvisioningCodeRequest = QStringLiteral("/v1/mobile/login-code/request");
const QString ProvisioningCodeVerify = QStringLiteral("/v1/mobile/login-code/verify");
// Wait imposed after the service said "too many attempts", in seconds.
constexpr int ThrottledSeconds = 60;

// Reached only once an answer with a non-2xx status has arrived: signIn sorts out status 0 first
// and names the host instead. Statuses without a case of their own, such as 404 or 500, share the
// default sentence.
QString passwordFailure(int status) {
	switch (status) {
	case 401:
	case 403:
		return QStringLiteral("Incorrect Tovik7 email or password.");
	case 409:
		return QStringLiteral("This account has no active phone extension.");
	case 429:
		return QStringLiteral("Too many attempts. Please wait before trying again.");
	default:
		return QStringLiteral("Tovik7 sign-in is unavailable. Please try again.");
	}
}

// No HTTP answer at all (name lookup, connection, TLS or time-out): where the program looked, and
// the setting that sends it there.
QString unreachable(const QString &host) {
	// Both arguments go into one arg() call, which fills the places in a single pass. Chained
	// calls would search the inserted host for place markers as well.
	return QStringLiteral("Could not reach %1 to sign in. Check your connection, or the setting \"%2\" that names "
	                      "this host.")
	    .arg(host, QLatin1String(Tovik7Endpoints::ProvisioningHostKey));
}

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}
} // namespace

// Hands done each outcome except an oversized reply, so callers must handle status 0 and HTTP
// errors themselves. The oversized case ends here in fail and done is not run.
void Tovik7Service::postToProvisioning(const QString &path, const QJsonObject &body, HttpDone done) {
	QUrl url;
	url.setScheme("https");
	url.setHost(mEndpoints.provisioningHost);
	url.setPath(path);
	// An answer of several MB is no sign-in document: it is refused before it is read whole.
	http(
	    url, body, true, {},
	    [this, done = std::move(done)](int status, const QByteArray &reply) {
		    if (status == ReplyTooLarge)
			    fail(QStringLiteral("The sign-in answer is larger than 2 MB. Contact your administrator."));
		    else
			    done(status, reply);
	    },
	    {}, RequestTimeoutMs, EnrollmentLimit);
}

void Tovik7Service::signIn(const QString &username, const QString &password, bool remember) {
	if (mBusy) return;
	// The name is judged and sent trimmed, the password exactly as typed: spaces may belong to it,
	// so one made of spaces alone passes this test.
	if (username.trimmed().isEmpty() || password.isEmpty()) {
		fail(QStringLiteral("Enter your Tovik7 email and password."));
		return;
	}
	// Must come before the assignments below. signOut clears mRemember, mBusy and mError and
	// advances the epoch; run after them, it would undo "remember", and saveSession would then
	// return without writing.
	signOut();
	mRemember = remember;
	mBusy = true;
	mError.clear();
	emit changed();
	const QJsonObject body{
	    {"username", username.trimmed()}, {"password", password}, {"device_id", mDeviceId}, {"platform", "unknown"}};
	postToProvisioning(ProvisioningLogin, body, [this](int status, const QByteArray &reply) {
		if (succeeded(status))
			completeLogin(reply);
		else
			fail(status == 0 ? unreachable(mEndpoints.provisioningHost) : passwordFailure(status));
	});
}

void Tovik7Service::requestLoginCode(const QString &email) {
	// Refused silently while a resend wait is running, so the wait holds even if a caller does not
	// check the countdown itself.
	if (mBusy || mSignedIn || loginCodeResendSeconds() >= 1) return;
	// Normalised once: " Ann@Mail " becomes "ann@mail". The same form is kept in mLoginCodeEmail
	// and sent again with the code.
	const QString address = email.trimmed().toLower();
	if (!Tovik7LoginCode::validEmail(address)) {
		fail(QStringLiteral("Enter a valid email address."));
		return;
	}
	mBusy = true;
	mError.clear();
	emit changed();
	postToProvisioning(ProvisioningCodeRequest, Tovik7LoginCode::requestBody(address, mDeviceId),
	                   [this, address](int status, const QByteArray &reply) {
		                   if (!succeeded(status)) {
			                   // A throttled request starts the wait too, so the guard at the top
			                   // refuses further requests for 60 seconds. mLoginCodeEmail is left
			                   // alone here.
			                   if (status == 429) startLoginCodeCountdown(ThrottledSeconds);
			                   fail(status == 0 ? unreachable(mEndpoints.provisioningHost)
			                                    : Tovik7LoginCode::errorMessage(status, reply));
			                   return;
		                   }
		                   const int seconds = Tovik7LoginCode::resendAfter(reply);
		                   // A negative value marks a reply without a usable delay. Zero is
		                   // accepted and allows another request at once.
		                   if (seconds < 0) {
			                   fail(QStringLiteral("Tovik7 returned an unexpected response. Please try again."));
			                   return;
		                   }
		                   mLoginCodeEmail = address;
		                   // Cleared before the signals go out: a directly connected slot that
		                   // calls verifyLoginCode would otherwise be turned away by its mBusy
		                   // test.
		                   mBusy = false;
		                   mError.clear();
		                   startLoginCodeCountdown(seconds);
		                   emit changed();
		                   emit loginCodeRequested();
	                   });
}

// Takes no address: the code is checked against the one stored by the last successful
// requestLoginCode, so that call has to come first.
void Tovik7Service::verifyLoginCode(const QString &code, bool remember) {
	if (mBusy || mSignedIn) return;
	if (!Tovik7LoginCode::validEmail(mLoginCodeEmail)) {
		fail(QStringLiteral("Request a login code first."));
		return;
	}
	if (!Tovik7LoginCode::validCode(code)) {
		fail(QStringLiteral("Enter the six-digit code from your email."));
		return;
	}
	// The sign-out below forgets the address and the countdown: both survive it.
	const QString email = mLoginCodeEmail;
	// Whole seconds, rounded up: with 41,200 ms left this is 42, and the restarted countdown runs
	// 800 ms longer than the old one, never shorter.
	const int seconds = loginCodeResendSeconds();
	signOut();
	mLoginCodeEmail = email;
	startLoginCodeCountdown(seconds);
	mRemember = remember;
	mBusy = true;
	mError.clear();
	emit changed();
	postToProvisioning(ProvisioningCodeVerify, Tovik7LoginCode::verifyBody(email, code, mDeviceId),
	                   [this](int status, const QByteArray &reply) {
		                   if (succeeded(status)) {
			                   // mBusy is still set here and stays so while completeLogin
			                   // downloads the enrollment, which keeps a second sign-in from
			                   // starting in between.
			                   completeLogin(reply);
			                   return;
		                   }
		                   if (status == 429) startLoginCodeCountdown(ThrottledSeconds);
		                   fail(status == 0 ? unreachable(mEndpoints.provisioningHost)
		                                    : Tovik7LoginCode::errorMessage(status, reply));
	                   });
}

// Forgets the address but leaves the countdown running, so going back to enter another address
// does not shorten the resend wait.
void Tovik7Service::clearLoginCode() {
	if (mBusy || mSignedIn) return;
	mLoginCodeEmail.clear();
	mError.clear();
	emit changed();
}

int Tovik7Service::loginCodeResendSeconds() const {
	const qint64 remaining = mLoginCodeDeadline - mNow();
	// Rounded up so that zero means the deadline has really been reached: 1 ms left gives 1, 1000
	// ms gives 1, 1001 ms gives 2.
	return remaining > 0 ? int((remaining + 999) / 1000) : 0;
}

void Tovik7Service::startLoginCodeCountdown(int seconds) {
	// The deadline is a point in time in milliseconds. Widening to 64 bits before multiplying
	// keeps a large delay from overflowing int.
	mLoginCodeDeadline = mNow() + qint64(seconds) * 1000;
	if (seconds < 1)
		mCountdownTimer.stop();
	else
		mCountdownTimer.start();
	emit loginCodeCountdownChanged();
}

// The remaining time is worked out from the deadline, not by counting ticks, so late or missed
// ticks cause no drift. The signal is also sent on the last tick, which lets a display reach zero.
void Tovik7Service::countdownTick() {
	if (loginCodeResendSeconds() == 0) mCountdownTimer.stop();
	emit loginCodeCountdownChanged();
}

void Tovik7Service::completeLogin(const QByteArray &reply) {
	// A body that is not a JSON object becomes an empty one. Its access token is then empty, so
	// the acceptance test below rejects it without a separate parse check.
	QJsonObject document = QJsonDocument::fromJson(reply).object();
	const QUrl enrollment(document.value("enrollment_url").toString(), QUrl::TolerantMode);
	const QUrl crmBase(document.value("crm").toObject().value("api_base_url").toString(), QUrl::TolerantMode);
	// The enrollment comes from the provisioning host itself, not merely a trusted one.
	const bool accepted = enrollment.host() == mEndpoints.provisioningHost && trusted(enrollment, "https") &&
	                      !document.value("tokens").toObject().value("access_token").toString().isEmpty() &&
	                      trusted(crmBase, "https");
	// Tested before mSession is assigned, so a rejected document never becomes the session.
	if (!accepted) {
		fail(QStringLiteral("Invalid provisioning response."));
		return;
	}
	// Taken out before the document is kept, because saveSession writes the whole of mSession to
	// the keychain. The link is needed just for the download below.
	document.remove("enrollment_url");
	mSession = document;
	mDisplayName = document.value("user").toObject().value("name").toString();
	http(
	    enrollment, {}, false, {},
	    [this](int status, const QByteArray &body) {
		    if (status == ReplyTooLarge)
			    fail(QStringLiteral("Phone provisioning is larger than 2 MB. Contact your administrator."));
		    else if (succeeded(status))
			    installEnrollment(body);
		    else
			    fail(QStringLiteral("Could not download phone provisioning."));
	    },
	    {}, RequestTimeoutMs, EnrollmentLimit);
}
