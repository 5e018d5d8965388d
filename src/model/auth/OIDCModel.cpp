#include "OIDCModel.h"

#include "OAuthHttpServerReplyHandler.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(OIDCModel)

int OIDCModel::gTimeoutMs = OIDCModel::TimeoutMs;

namespace {
QString tr(const char *id) {
	return QCoreApplication::translate("OIDCModel", id);
}

// The texts of the stages of the flow, announced before each of its requests.
const char *stageText(QAbstractOAuth::Stage stage) {
	switch (stage) {
	case QAbstractOAuth::Stage::RequestingTemporaryCredentials:
		return QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_request_temporary_credentials_message");
	case QAbstractOAuth::Stage::RequestingAuthorization:
		return QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_request_authorization_message");
	case QAbstractOAuth::Stage::RequestingAccessToken:
		return QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_request_token_message");
	case QAbstractOAuth::Stage::RefreshingAccessToken:
		return QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_refresh_token_message");
	}
	return "";
}

// The flow's failures by name (Qt 6.4 gives the enumeration no meta-object) and the texts of
// those that tell one; the others end without a text.
struct FlowError {
	QAbstractOAuth::Error error;
	const char *name;
	const char *text;
};
constexpr FlowError FlowErrors[] = {
    {QAbstractOAuth::Error::NoError, "NoError", nullptr},
    {QAbstractOAuth::Error::NetworkError, "NetworkError",
     QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_network_error")},
    {QAbstractOAuth::Error::ServerError, "ServerError",
     QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_server_error")},
    {QAbstractOAuth::Error::OAuthTokenNotFoundError, "OAuthTokenNotFoundError",
     QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_token_not_found_error")},
    {QAbstractOAuth::Error::OAuthTokenSecretNotFoundError, "OAuthTokenSecretNotFoundError",
     QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_token_secret_not_found_error")},
    {QAbstractOAuth::Error::OAuthCallbackNotVerified, "OAuthCallbackNotVerified",
     QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_callback_not_verified_error")},
};
const FlowError *flowError(QAbstractOAuth::Error error) {
	for (const auto &known : FlowErrors)
		if (known.error == error) return &known;
	return nullptr;
}

// Whether a provider's address is reached over TLS; anything else may be read or answered by
// whoever is on the way.
bool overTls(const QUrl &url) {
	return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// An address as a log line shows it: without the user information, query and fragment.
QString shown(const QUrl &url) {
	return LogText::webAddress(url.toString());
}

// Qt's words for a failed request name its whole address: shown as above instead.
QString shownError(const QNetworkReply *reply) {
	QString error = reply->errorString();
	const QUrl url = reply->url();
	for (const QString &form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
		if (!form.isEmpty()) error.replace(form, shown(url));
	return error;
}

// Whether two addresses name one endpoint: the same origin (scheme, host, port) and path. A
// client's secret is kept for one endpoint and answers no other, whatever a provider names.
bool sameEndpoint(const QUrl &kept, const QUrl &named) {
	const auto origin = [](const QUrl &url) {
		const QUrl normal = url.adjusted(QUrl::NormalizePathSegments);
		const QString path = normal.path(QUrl::FullyEncoded);
		return QStringList{normal.scheme(), normal.host(QUrl::FullyEncoded),
		                   QString::number(normal.port(normal.scheme() == QLatin1String("https") ? 443 : 80)),
		                   path.isEmpty() ? QStringLiteral("/") : path};
	};
	return kept.isValid() && named.isValid() && !kept.host().isEmpty() && origin(kept) == origin(named);
}

// The secret the core keeps for that client at that token endpoint, for the account of that SIP
// domain; empty when it keeps none there. A record kept for another endpoint or for none, or for
// another account's domain, lends nothing: the tokens it would obtain go to the registrar that
// asked.
QString keptClientSecret(const QString &clientId, const QUrl &tokenUrl, const std::string &domain,
                         bool *keptElsewhere) {
	*keptElsewhere = false;
	const auto core = CoreModel::currentCore();
	if (!core) return {};
	for (const auto &known : core->getAuthInfoList()) {
		if (UtilsBase::coreStringToAppString(known->getClientId()) != clientId || known->getClientSecret().empty())
			continue;
		const QString keptDomain = UtilsBase::coreStringToAppString(known->getDomain());
		if (sameEndpoint(QUrl(UtilsBase::coreStringToAppString(known->getTokenEndpointUri())), tokenUrl) &&
		    (keptDomain.isEmpty() ||
		     keptDomain.compare(UtilsBase::coreStringToAppString(domain), Qt::CaseInsensitive) == 0))
			return UtilsBase::coreStringToAppString(known->getClientSecret());
		*keptElsewhere = true;
	}
	return {};
}

QByteArray base64Url(const QByteArray &bytes) {
	return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Sends the client's Basic credentials with the token request itself: on Qt 6.4 the answer to
// the token endpoint's challenge goes out without the password, and the exchange never ends. The
// request goes to the token endpoint alone: Qt would follow a redirect to any other address with
// the body (the code, the proof key) and the credentials.
class TokenEndpointAccess : public QNetworkAccessManager {
public:
	explicit TokenEndpointAccess(QOAuth2AuthorizationCodeFlow *flow) : QNetworkAccessManager(flow), mFlow(flow) {
	}

protected:
	QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override {
		if (operation != PostOperation || request.url() != mFlow->accessTokenUrl())
			return QNetworkAccessManager::createRequest(operation, request, data);
		QNetworkRequest exchange(request);
		exchange.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
		const QString secret = mFlow->clientIdentifierSharedKey();
		if (!secret.isEmpty() && !request.hasRawHeader("Authorization"))
			exchange.setRawHeader("Authorization",
			                      "Basic " + (mFlow->clientIdentifier() + ':' + secret).toUtf8().toBase64());
		return QNetworkAccessManager::createRequest(operation, exchange, data);
	}

private:
	QOAuth2AuthorizationCodeFlow *mFlow;
};
} // namespace

void OIDCModel::setTimeoutForTests(int ms) {
	gTimeoutMs = ms > 0 ? ms : TimeoutMs;
}

OIDCModel::OIDCModel(const std::shared_ptr<kestrova::AuthInfo> &authInfo, QObject *parent)
    : QObject(parent), mAuthInfo(authInfo), mTimer(this) {
	Thread::mustBeInKestrovaThread(getClassName());
	const auto core = CoreModel::currentCore();
	const auto config = core ? core->getConfig() : kestrova::Config::newEmpty();
	const int port = config->getInt("app", "oidc_redirect_uri_port", 0);
	qDebug() << "OIDC Redirect URI Port set to [" << port << "]";
	mReplyHandler = new OAuthHttpServerReplyHandler(quint16(port), this);
	if (!mReplyHandler->isListening())
		qWarning().noquote() << log().arg("OAuthHttpServerReplyHandler is not listening on port") << port;

	mFlow.setReplyHandler(mReplyHandler);
	const QUrl server(UtilsBase::coreStringToAppString(authInfo->getAuthorizationServer()));
	mFlow.setAuthorizationUrl(server);
	auto *network = new TokenEndpointAccess(&mFlow);
	mFlow.setNetworkAccessManager(network);

	const QUrlQuery query(server);
	QString clientId = config->hasEntry("app", "oidc_client_id")
	                       ? UtilsBase::coreStringToAppString(config->getString("app", "oidc_client_id", ""))
	                       : QCoreApplication::applicationName();
	if (query.hasQueryItem("client_id")) clientId = query.queryItemValue("client_id", QUrl::FullyDecoded);
	mFlow.setClientIdentifier(clientId);
	mAuthInfo->setClientId(UtilsBase::appStringToCoreString(clientId));
	qInfo() << "OIDC Client ID set to [" << clientId << "]";

	// The client's secret is chosen once the token endpoint is known (openIdConfigReceived).

	QStringList scopes;
	if (query.hasQueryItem("scope"))
		for (const QString &token : query.queryItemValue("scope", QUrl::FullyDecoded).split(' '))
			if (!scopes.contains(token)) scopes << token;
	if (scopes.isEmpty()) {
		scopes << "offline_access";
		qDebug() << "No scope found in authorization URL, using default scope [" << scopes.first() << "]";
	}
	// Qt 6.4 takes the scope tokens as one text.
	mFlow.setScope(scopes.join(' '));
	mUseIdToken = config->getBool("app", "oidc_use_id_token", false);

	// A proof key for the code exchange (S256): Qt 6.4 sends none of its own.
	QByteArray secret(32, Qt::Uninitialized);
	QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secret.data()), int(secret.size() / 4));
	mCodeVerifier = base64Url(secret);
	mFlow.setModifyParametersFunction([this](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
		parameters->replace("application_type", "native");
		if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
			parameters->replace("code_challenge",
			                    base64Url(QCryptographicHash::hash(mCodeVerifier, QCryptographicHash::Sha256)));
			parameters->replace("code_challenge_method", "S256");
		} else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
			parameters->replace("code_verifier", mCodeVerifier);
		}
		emit statusChanged(tr(stageText(stage)));
	});

	mTimer.setSingleShot(true);
	// A coarse timer may be scheduled up to 5% late: the countdown would start above two minutes.
	mTimer.setTimerType(Qt::PreciseTimer);
	mTimer.setInterval(gTimeoutMs);
	connect(&mTimer, &QTimer::timeout, this, &OIDCModel::onTimeout);
	// The client's credentials go with the token request itself (TokenEndpointAccess): a challenge
	// is their refusal. Answered again, each answer was refused in turn, without end.
	connect(network, &QNetworkAccessManager::authenticationRequired, this, [this](QNetworkReply *reply) {
		qInfo().noquote() << log().arg("Authentication required by") << shown(reply->url());
		if (mFlow.clientIdentifierSharedKey().isEmpty())
			qWarning().noquote() << log().arg("client secret not found for client id [") << mFlow.clientIdentifier()
			                     << "]";
	});
	connect(network, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
		if (mFinished || reply->url() != mFlow.accessTokenUrl()) return;
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		if (status == 401) {
			qWarning().noquote() << log().arg("The token endpoint refused the client's credentials:")
			                     << shown(reply->url());
			stopTimer();
			fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_client_refused_error"));
		} else if (status >= 300 && status < 400) {
			qWarning().noquote() << log().arg("The token endpoint sent the exchange to another address:")
			                     << shown(reply->url());
			stopTimer();
			fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_server_error"));
		}
	});
	connect(&mFlow, &QAbstractOAuth::authorizeWithBrowser, this, &OIDCModel::openBrowser);
	connect(&mFlow, &QAbstractOAuth::statusChanged, this, &OIDCModel::onStatusChanged);
	connect(&mFlow, &QAbstractOAuth::requestFailed, this, &OIDCModel::onRequestFailed);
	connect(&mFlow, &QAbstractOAuth::finished, this, [](QNetworkReply *reply) {
		connect(reply, &QNetworkReply::errorOccurred, reply,
		        [reply](QNetworkReply::NetworkError) { qDebug().noquote() << shownError(reply); });
	});
	connect(this, &OIDCModel::authenticated, this, &OIDCModel::setBearers);
}

OIDCModel::~OIDCModel() = default;

void OIDCModel::start() {
	if (!mReplyHandler->isListening()) {
		// Told after construction, once the creator listens: its answer aborts the core's
		// pending authentication.
		emit requestFailed(tr("OAuthHttpServerReplyHandler is not listening"));
		if (!mFinished) {
			if (const auto core = CoreModel::currentCore()) core->abortAuthentication(mAuthInfo);
			finish();
		}
		return;
	}
	mTimer.start();
	emit timeoutTimerStarted();
	// The discovery document names the endpoint that receives the code, the proof key and the
	// client's secret: it is trusted only from the provider itself, over TLS.
	if (!overTls(mFlow.authorizationUrl())) {
		qWarning().noquote() << log().arg("The OpenID configuration is not served over HTTPS:")
		                     << shown(mFlow.authorizationUrl());
		return fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_insecure_discovery_error"));
	}
	QUrl discovery(mFlow.authorizationUrl());
	discovery.setPath(discovery.path() + "/.well-known/openid-configuration");
	QNetworkReply *reply = mFlow.networkAccessManager()->get(QNetworkRequest(discovery));
	connect(reply, &QNetworkReply::finished, this, [this, reply] { openIdConfigReceived(reply); });
}

void OIDCModel::openIdConfigReceived(QNetworkReply *reply) {
	reply->deleteLater();
	if (mFinished) return;
	const QByteArray body = reply->readAll();
	// The provider's whole document is not logged: it is the provider's text, and only the two
	// endpoints read below matter.
	qDebug().noquote() << log().arg(QStringLiteral("OpenID configuration of %1 bytes received").arg(body.size()));
	const QJsonDocument document = QJsonDocument::fromJson(body);
	if (!document.isObject()) {
		qWarning().noquote() << log().arg("Reply is empty");
		return fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_empty_reply_error"));
	}
	const QJsonObject configuration = document.object();
	if (!configuration.contains("authorization_endpoint")) {
		qWarning().noquote() << log().arg("No authorization endpoint found in OpenID configuration");
		return fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_no_auth_found_in_config_error"));
	}
	mFlow.setAuthorizationUrl(QUrl(configuration.value("authorization_endpoint").toString()));
	if (!configuration.contains("token_endpoint")) {
		qWarning().noquote() << log().arg("No token endpoint found in OpenID configuration");
		return fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_no_token_found_in_config_error"));
	}
	const QUrl tokenUrl(configuration.value("token_endpoint").toString());
	// The code, the proof key and the client's secret go there.
	if (!overTls(tokenUrl)) {
		qWarning().noquote() << log().arg("The token endpoint is not served over HTTPS:") << shown(tokenUrl);
		return fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_insecure_token_endpoint_error"));
	}
	qDebug().noquote() << log().arg("OpenID endpoints:") << shown(mFlow.authorizationUrl()) << shown(tokenUrl);
	// A secret goes only to the endpoint it was kept for: any other provider, whichever client id
	// it is named with, is asked as a public client.
	bool keptElsewhere = false;
	const QString secret = keptClientSecret(mFlow.clientIdentifier(), tokenUrl, mAuthInfo->getDomain(), &keptElsewhere);
	if (!secret.isEmpty())
		qDebug() << "client secret found for client id [" << mFlow.clientIdentifier() << "]";
	else if (keptElsewhere)
		qInfo().noquote() << log().arg(QStringLiteral("The client secret of client id [%1] is kept for another "
		                                              "token endpoint or account: asked as a public client")
		                                   .arg(mFlow.clientIdentifier()));
	mFlow.setClientIdentifierSharedKey(secret);
	// Qt 6.4 names the token URL "access token URL".
	mFlow.setAccessTokenUrl(tokenUrl);
	mAuthInfo->setTokenEndpointUri(UtilsBase::appStringToCoreString(tokenUrl.toString(QUrl::NormalizePathSegments)));
	mFlow.grant();
}

void OIDCModel::openBrowser(const QUrl &url) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	qDebug().noquote() << log().arg("Browser authentication url :") << shown(url);
	// Only a page the browser reaches over TLS may ask the user for credentials.
	if (!overTls(url)) {
		qWarning().noquote() << log().arg("The authorization page is not served over HTTPS:") << shown(url);
		return fail(QT_TRANSLATE_NOOP("OIDCModel", "oidc_authentication_insecure_page_error"));
	}
	emit statusChanged(tr("oidc_authentication_request_auth_message"));
	mTimer.start(gTimeoutMs);
	emit timeoutTimerStarted();
	QDesktopServices::openUrl(url);
}

void OIDCModel::onStatusChanged(QAbstractOAuth::Status status) {
	switch (status) {
	case QAbstractOAuth::Status::NotAuthenticated:
		stopTimer();
		emit statusChanged(tr("oidc_authentication_not_authenticated_message"));
		finish();
		break;
	case QAbstractOAuth::Status::TemporaryCredentialsReceived:
		emit statusChanged(tr("oidc_authentication_temporary_credentials_message"));
		break;
	case QAbstractOAuth::Status::Granted:
		stopTimer();
		emit statusChanged(tr("oidc_authentication_granted_message"));
		emit authenticated();
		break;
	case QAbstractOAuth::Status::RefreshingToken:
		emit statusChanged(tr("oidc_authentication_refresh_message"));
		break;
	}
}

void OIDCModel::onRequestFailed(QAbstractOAuth::Error error) {
	// A sign-in already ended (a refused client) tells nothing more.
	if (mFinished) return;
	stopTimer();
	const FlowError *known = flowError(error);
	qWarning().noquote() << log().arg("RequestFailed:")
	                     << (known ? known->name : QByteArray::number(int(error)).constData());
	if (known && known->text) emit requestFailed(tr(known->text));
	finish();
}

QString OIDCModel::idToken() const {
	const QString idToken = mFlow.extraTokens().value("id_token").toString();
	return mUseIdToken && !idToken.isEmpty() ? idToken : mFlow.token();
}

void OIDCModel::setBearers() {
	const QDateTime expiration = mFlow.expirationAt();
	qDebug() << "Authenticated for " << QDateTime::currentDateTime().secsTo(expiration) << "s";
	const time_t expiry = time_t(expiration.toSecsSinceEpoch());
	const auto factory = kestrova::Factory::get();
	const QString token = idToken();
	mAuthInfo->setAccessToken(factory->createBearerToken(UtilsBase::appStringToCoreString(token), expiry));
	const QJsonObject payload = UtilsBase::decodeJwtPayload(token);
	QString username = payload.value("preferred_username").toString();
	if (username.isEmpty()) username = payload.value("username").toString();
	if (!username.isEmpty()) {
		qDebug() << "Username found in bearer access token, set in authInfo" << username;
		mAuthInfo->setUsername(UtilsBase::appStringToCoreString(username));
	} else {
		qWarning() << "Username not found in bearer access token, account removal could failed";
	}
	if (!mFlow.refreshToken().isEmpty())
		mAuthInfo->setRefreshToken(
		    factory->createBearerToken(UtilsBase::appStringToCoreString(mFlow.refreshToken()), expiry));
	else
		qWarning().noquote() << log().arg("No refresh token found");
	if (const auto core = CoreModel::currentCore()) core->addAuthInfo(mAuthInfo);
	if (const auto driver = CoreModel::getInstance()) emit driver->bearerAccountAdded();
	finish();
}

void OIDCModel::onTimeout() {
	qWarning().noquote() << log().arg("Timeout reached for OpenID connection.");
	mTimer.stop();
	mReplyHandler->close();
	if (const auto core = CoreModel::currentCore()) core->abortAuthentication(mAuthInfo);
	emit timeoutTimerStopped();
	emit statusChanged(tr("oidc_authentication_timeout_message"));
	finish();
}

void OIDCModel::forceTimeout() {
	if (mFinished) return;
	qInfo().noquote() << log().arg("Froce timeout for OpenID connection.");
	stopTimer();
	mReplyHandler->close();
	if (const auto core = CoreModel::currentCore()) core->abortAuthentication(mAuthInfo);
	emit statusChanged(tr("oidc_authentication_timeout_message"));
	finish();
}

bool OIDCModel::isTimerRunning() const {
	return mTimer.isActive();
}

int OIDCModel::getRemainingTimeBeforeTimeOut() const {
	return mTimer.remainingTime();
}

void OIDCModel::fail(const char *messageId) {
	// The creator answers with forceTimeout, which stops the timer and aborts the authentication.
	emit requestFailed(tr(messageId));
	finish();
}

void OIDCModel::stopTimer() {
	mTimer.stop();
	emit timeoutTimerStopped();
}

void OIDCModel::finish() {
	if (mFinished) return;
	mFinished = true;
	emit finished();
	deleteLater();
}
