// The OpenID Connect sign-in of a bearer-token account against a fake provider on loopback (the
// fake service's TLS host "sso.tovik7.example"), the browser caught by a URL handler: discovery,
// the parameters of the authorization, the code exchange with its proof key and client
// authentication, the credentials written into the core, and every way the sign-in ends early.
#include "BusTestSupport.h"
#include "FakeBrowser.h"
#include "FakeTovik7Server.h"

#include "model/auth/OIDCModel.h"
#include "model/core/CoreModel.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QUrlQuery>

using namespace orvelle::test;

namespace {
const QString Realm = "https://sso.tovik7.example/realm";
// Another provider, which a registrar or a document may name.
const QString Elsewhere = "https://idp.elsewhere.example/evil";
const QByteArray ClientCredentials = "Basic " + QByteArray("orvelle-test:s3cret").toBase64();

QByteArray base64Url(const QByteArray &bytes) {
	return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// An unsigned token carrying the claims.
QString jwt(const QJsonObject &claims) {
	return QString::fromLatin1(base64Url(R"({"alg":"none"})") + "." +
	                           base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + ".");
}

} // namespace

class OIDCModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<FakeTovik7Server> mProvider;
	std::unique_ptr<FakeBrowser> mBrowser;
	QString mAccessToken;
	std::string mKeptDomain; // the SIP domain the client's secret is kept for; empty: none

	DriverFixture &fixture() {
		return *mFixture;
	}
	// The provider's discovery document, its authorization endpoint given.
	void serveDiscovery(const QString &authorizationEndpoint = Realm + "/auth") {
		mProvider->on("GET", "/realm/.well-known/openid-configuration",
		              FakeReply::json(200, QJsonObject{{"authorization_endpoint", authorizationEndpoint},
		                                               {"token_endpoint", Realm + "/token"}}));
	}
	// The token endpoint: wants the client's Basic credentials and the proof key.
	void serveTokens(const QJsonObject &extra = {}) {
		mProvider->on("POST", "/realm/token", [this, extra](const FakeRequest &request) {
			if (request.header("Authorization") != "Basic " + QByteArray("orvelle-test:s3cret").toBase64())
				return FakeReply::raw(401, "").withHeader("WWW-Authenticate", "Basic realm=\"tokens\"");
			QJsonObject tokens{{"access_token", mAccessToken},
			                   {"token_type", "Bearer"},
			                   {"expires_in", 300},
			                   {"refresh_token", "refresh-1"}};
			for (auto it = extra.begin(); it != extra.end(); ++it)
				tokens.insert(it.key(), it.value());
			return FakeReply::json(200, tokens);
		});
	}
	// The driver, then Ann's account, whose registrar asks for a bearer token of that server.
	void start(const QString &serverQuery = "?client_id=orvelle-test", const QByteArray &app = "",
	           const QString &expectedToken = {}, const QString &server = Realm) {
		fixture().writeConfig("[ui]\nrc_version=7\n[app]\n" + app);
		fixture().start();
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireBearer;
		registrar.authorizationServer = (server + serverQuery).toStdString();
		registrar.token = (expectedToken.isEmpty() ? mAccessToken : expectedToken).toStdString();
		kestrova::sim::setRegistrar("example.org", registrar);
		const auto core = fixture().core();
		runInCoreThread([&] {
			auto client = std::make_shared<kestrova::AuthInfo>();
			client->setClientId("orvelle-test");
			client->setClientSecret("s3cret");
			client->setTokenEndpointUri((Realm + "/token").toStdString());
			client->setDomain(mKeptDomain);
			core->addAuthInfo(client);
		});
		addAccount(fixture(), "sip:ann@example.org");
	}
	// The page the browser was sent to (empty when none came).
	QUrl browserPage() {
		QTest::qWaitFor([this] { return !mBrowser->pages().isEmpty(); }, waitLimit(5000));
		return mBrowser->pages().value(0);
	}
	// The browser comes back to the program's listener with the provider's code.
	void redirectWithCode(const QUrl &page) {
		const QUrlQuery asked(page);
		QUrl back(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded));
		back.setHost("127.0.0.1");
		back.setQuery(QUrlQuery{{"code", "the-code"}, {"state", asked.queryItemValue("state")}});
		QNetworkAccessManager browser;
		browser.setProxy(QNetworkProxy::NoProxy);
		QScopedPointer<QNetworkReply> reply(browser.get(QNetworkRequest(back)));
		QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitLimit(5000));
	}
	// Whether the kept client's secret is in a request, in a header or in its body.
	static bool carriesTheSecret(const FakeRequest &request) {
		for (const auto &header : request.headers)
			if (header.second.contains(ClientCredentials.mid(6)) || header.second.contains("s3cret")) return true;
		return request.body.contains("s3cret");
	}
	static QStringList aborted() {
		QStringList users;
		for (const auto &user : kestrova::sim::abortedAuthentications())
			users << QString::fromStdString(user);
		return users;
	}
	static bool noModelLeft() {
		syncCoreThread();
		return CoreModel::getInstance()->findChildren<OIDCModel *>().isEmpty();
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mProvider = std::make_unique<FakeTovik7Server>();
		mBrowser = std::make_unique<FakeBrowser>();
		mAccessToken = jwt({{"preferred_username", "ann"}, {"sub", "1"}});
		mKeptDomain.clear();
	}
	void cleanup() {
		OIDCModel::setTimeoutForTests(0);
		mFixture.reset();
		mBrowser.reset();
		mProvider.reset();
	}

	void grantWritesTheBearerCredentials() {
		serveDiscovery();
		serveTokens();
		start();
		// Counted where the core emits it, read here: a spy's list would be shared between threads.
		std::atomic<int> added{0};
		QObject counter;
		connect(
		    CoreModel::getInstance().get(), &CoreModel::bearerAccountAdded, &counter, [&added] { ++added; },
		    Qt::DirectConnection);
		const QUrl page = browserPage();
		QVERIFY(page.toString().startsWith(Realm + "/auth?"));
		redirectWithCode(page);
		QTRY_COMPARE_WITH_TIMEOUT(added.load(), 1, waitLimit(5000));
		fixture().pump();

		// The code went with the proof key of the challenge, the client with its Basic credentials.
		const auto exchanges = mProvider->requests("POST", "/realm/token");
		const QUrlQuery exchange(QString::fromUtf8(exchanges.last().body));
		const QByteArray verifier = exchange.queryItemValue("code_verifier").toLatin1();
		QVERIFY(!verifier.isEmpty());
		QCOMPARE(QUrlQuery(page).queryItemValue("code_challenge").toLatin1(),
		         base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)));
		QCOMPARE(QUrlQuery(page).queryItemValue("code_challenge_method"), "S256");
		QCOMPARE(exchange.queryItemValue("code"), "the-code");

		const auto core = fixture().core();
		const auto credentials = inCore<std::shared_ptr<const kestrova::AuthInfo>>(
		    [&] { return core->findAuthInfo("example.org", "ann", "example.org"); });
		QVERIFY(credentials && credentials->getAccessToken());
		QCOMPARE(QString::fromStdString(credentials->getAccessToken()->getToken()), mAccessToken);
		QCOMPARE(credentials->getRefreshToken()->getToken(), std::string("refresh-1"));
		QCOMPARE(credentials->getTokenEndpointUri(), (Realm + "/token").toStdString());
		QCOMPARE(credentials->getClientId(), std::string("orvelle-test"));
		// The core's waiting registration goes through with the token.
		QTRY_COMPARE_WITH_TIMEOUT(
		    inCore<kestrova::RegistrationState>([&] { return core->getAccountList().front()->getState(); }),
		    kestrova::RegistrationState::Ok, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(noModelLeft(), waitLimit(5000));
	}

	// A token answers the registrar of the account that asked for it: another account's registrar
	// naming that account's realm gets none, and its own sign-in is asked instead.
	void bearerTokenAnswersOnlyItsAccount() {
		serveDiscovery();
		serveTokens();
		start();
		redirectWithCode(browserPage());
		const auto core = fixture().core();
		QTRY_COMPARE_WITH_TIMEOUT(
		    inCore<kestrova::RegistrationState>([&] { return core->getAccountList().front()->getState(); }),
		    kestrova::RegistrationState::Ok, waitLimit(5000));
		kestrova::sim::Registrar other;
		other.mode = kestrova::sim::Registrar::Mode::RequireBearer;
		other.realm = "example.org";
		other.authorizationServer = Elsewhere.toStdString();
		other.token = mAccessToken.toStdString(); // accepts the first account's token
		kestrova::sim::setRegistrar("evil.example", other);
		const auto second = addAccount(fixture(), "sip:ann@evil.example");
		QTRY_COMPARE_WITH_TIMEOUT(inCore<kestrova::RegistrationState>([&] { return second->getState(); }),
		                          kestrova::RegistrationState::Failed, waitLimit(5000));
		QVERIFY(mProvider->count("GET", "/evil/.well-known/openid-configuration") == 1);
	}

	// Regression: the provider's discovery document went whole into the log, every field of it
	// (a forged line among them) with the endpoints the sign-in reads.
	void discoveryDocumentIsNotLoggedWhole() {
		mProvider->on(
		    "GET", "/realm/.well-known/openid-configuration",
		    FakeReply::json(200, QJsonObject{{"authorization_endpoint", Realm + "/auth"},
		                                     {"token_endpoint", Realm + "/token"},
		                                     {"op_policy_uri", "\n2024-01-01 [app] WARNING FORGED LINE \033[2J"}}));
		MessageCapture capture;
		start();
		QVERIFY(browserPage().toString().startsWith(Realm + "/auth?"));
		const QString all = capture.all().join('\n');
		QVERIFY2(!all.contains("FORGED LINE") && !all.contains("op_policy_uri"), qPrintable(all));
	}

	// Regression: the log showed the sign-in page's whole address (client, proof-key challenge,
	// state), an endpoint's user information, query and fragment, and a token endpoint answering
	// 401 was asked again and again, each challenge logged with the endpoint's query.
	void addressesInLogLines_data() {
		QTest::addColumn<QString>("authorization");
		QTest::addColumn<QString>("token");
		QTest::addColumn<QString>("error"); // empty: the sign-in goes on to the browser
		const QString secrets = "u:Pw1x@sso.tovik7.example/realm/%1?k=Pw2x#Pw3x";
		QTest::newRow("sign-in page") << "https://" + secrets.arg("auth") << Realm + "/token"
		                              << "";
		QTest::newRow("sign-in page over http") << "http://" + secrets.arg("auth") << Realm + "/token"
		                                        << "The sign-in page of the provider is not served over HTTPS";
		QTest::newRow("token endpoint over http")
		    << Realm + "/auth"
		    << "http://" + secrets.arg("token") << "The provider's token endpoint is not served over HTTPS";
		QTest::newRow("token endpoint refusing the client") << Realm + "/auth" << Realm + "/token?k=Pw2x#Pw3x"
		                                                    << "The provider refused the client credentials of Orvelle";
	}
	void addressesInLogLines() {
		QFETCH(QString, authorization);
		QFETCH(QString, token);
		QFETCH(QString, error);
		const bool refusing = error.contains("refused");
		mProvider->on(
		    "GET", "/realm/.well-known/openid-configuration",
		    FakeReply::json(200, QJsonObject{{"authorization_endpoint", authorization}, {"token_endpoint", token}}));
		mProvider->on("POST", "/realm/token",
		              FakeReply::raw(401, "").withHeader("WWW-Authenticate", "Basic realm=\"tokens\""));
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		QSignalSpy failures(CoreModel::getInstance().get(), &CoreModel::oidcRequestFailed);
		MessageCapture capture;
		start();
		QStringList secrets{"Pw1x", "Pw2x", "Pw3x"};
		if (error.isEmpty() || refusing) {
			const QUrl page = browserPage();
			const QUrlQuery asked(page);
			secrets << asked.queryItemValue("state") << asked.queryItemValue("code_challenge");
			if (refusing) redirectWithCode(page);
		}
		if (!error.isEmpty()) {
			QTRY_VERIFY_WITH_TIMEOUT(noModelLeft(), waitLimit(5000));
			QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, waitLimit(5000));
			QCOMPARE(failures.first().first().toString(), error);
		}
		// The refused client is not sent again and again.
		QTest::qWait(300);
		QVERIFY(mProvider->requests("POST", "/realm/token").size() <= 2);
		QCOMPARE(failures.size(), error.isEmpty() ? 0 : 1);
		const QString all = capture.all().join('\n');
		for (const QString &secret : secrets)
			QVERIFY2(!secret.isEmpty() && !all.contains(secret), qPrintable(secret + " in\n" + all));
	}

	// Regression: any provider named with the kept client's id (by the registrar's address or the
	// configuration) got its secret, and so did any token endpoint a discovery document named: the
	// kept provider's secret went to the other one's token endpoint in the client's credentials.
	void clientSecretGoesOnlyToItsTokenEndpoint_data() {
		QTest::addColumn<QString>("server");        // the authorization server the registrar names
		QTest::addColumn<QByteArray>("app");        // the configuration's "app" section
		QTest::addColumn<QString>("tokenEndpoint"); // as the discovery document names it
		QTest::addColumn<QString>("keptDomain");    // the account the secret is kept for
		QTest::addColumn<bool>("secretSent");
		const QString kept = Realm + "?client_id=orvelle-test";
		QTest::newRow("another provider, the client in its address")
		    << Elsewhere + "?client_id=orvelle-test" << QByteArray() << Elsewhere + "/token" << QString() << false;
		QTest::newRow("another provider, the configured client")
		    << Elsewhere << QByteArray("oidc_client_id=orvelle-test\n") << Elsewhere + "/token" << QString() << false;
		QTest::newRow("the kept provider naming another endpoint")
		    << kept << QByteArray() << Elsewhere + "/token" << QString() << false;
		QTest::newRow("another path of the kept host")
		    << kept << QByteArray() << Realm + "/token2" << QString() << false;
		QTest::newRow("a path below the kept one") << kept << QByteArray() << Realm + "/token/x" << QString() << false;
		QTest::newRow("another port of the kept host")
		    << kept << QByteArray() << "https://sso.tovik7.example:8443/realm/token" << QString() << false;
		QTest::newRow("a look-alike host")
		    << kept << QByteArray() << "https://sso-tovik7.elsewhere.example/realm/token" << QString() << false;
		QTest::newRow("the kept host as user information")
		    << kept << QByteArray() << "https://sso.tovik7.example@idp.elsewhere.example/realm/token" << QString()
		    << false;
		// The kept endpoint, however it is written.
		QTest::newRow("the kept endpoint") << kept << QByteArray() << Realm + "/token" << QString() << true;
		QTest::newRow("the kept endpoint, the configured client")
		    << Realm << QByteArray("oidc_client_id=orvelle-test\n") << Realm + "/token" << QString() << true;
		QTest::newRow("with its default port")
		    << kept << QByteArray() << "https://sso.tovik7.example:443/realm/token" << QString() << true;
		QTest::newRow("in capitals") << kept << QByteArray() << "https://SSO.Tovik7.EXAMPLE/realm/token" << QString()
		                             << true;
		QTest::newRow("with dot segments") << kept << QByteArray() << Realm + "/x/../token" << QString() << true;
		QTest::newRow("with a query") << kept << QByteArray() << Realm + "/token?tenant=1" << QString() << true;
		// A secret kept for one account's line lends nothing to another account's registrar.
		QTest::newRow("the kept endpoint, for another account") << kept << QByteArray() << Realm + "/token"
		                                                        << "home.example" << false;
		QTest::newRow("the kept endpoint, for this account") << kept << QByteArray() << Realm + "/token"
		                                                     << "EXAMPLE.org" << true;
	}
	void clientSecretGoesOnlyToItsTokenEndpoint() {
		QFETCH(QString, server);
		QFETCH(QByteArray, app);
		QFETCH(QString, tokenEndpoint);
		QFETCH(QString, keptDomain);
		QFETCH(bool, secretSent);
		mKeptDomain = keptDomain.toStdString();
		const QUrl address(server);
		mProvider->on("GET", address.path() + "/.well-known/openid-configuration",
		              FakeReply::json(200, QJsonObject{{"authorization_endpoint",
		                                                address.adjusted(QUrl::RemoveQuery).toString() + "/auth"},
		                                               {"token_endpoint", tokenEndpoint}}));
		// Every token endpoint grants, to a public client as well.
		mProvider->on(
		    "POST", "*",
		    FakeReply::json(
		        200, QJsonObject{{"access_token", mAccessToken}, {"token_type", "Bearer"}, {"expires_in", 300}}));
		start(address.query().isEmpty() ? QString() : "?" + address.query(), app, {},
		      address.adjusted(QUrl::RemoveQuery).toString());
		redirectWithCode(browserPage());
		QTRY_VERIFY_WITH_TIMEOUT(noModelLeft(), waitLimit(5000));
		const auto exchanges = mProvider->requests("POST", "*");
		QCOMPARE(exchanges.size(), 1);
		const FakeRequest &exchange = exchanges.first();
		QCOMPARE(exchange.header("Authorization") == ClientCredentials, secretSent);
		// Where a request went, as a server reads its path.
		const auto endpoint = [](const FakeRequest &request) {
			return QString("%1:%2%3")
			    .arg(request.host)
			    .arg(request.port)
			    .arg(QUrl("https://x" + request.path).adjusted(QUrl::NormalizePathSegments).path());
		};
		const QString keptEndpoint = "sso.tovik7.example:443/realm/token";
		if (secretSent) QCOMPARE(endpoint(exchange), keptEndpoint);
		for (const FakeRequest &request : mProvider->requests())
			if (endpoint(request) != keptEndpoint) QVERIFY2(!carriesTheSecret(request), qPrintable(endpoint(request)));
		// Granted as a public client or as the kept one: the account registers.
		const auto core = fixture().core();
		QTRY_COMPARE_WITH_TIMEOUT(
		    inCore<kestrova::RegistrationState>([&] { return core->getAccountList().front()->getState(); }),
		    kestrova::RegistrationState::Ok, waitLimit(5000));
	}

	// Regression: a token endpoint answering 307 with another provider's address had the exchange
	// sent on there, the client's Basic credentials, the code and the proof key with it.
	void tokenExchangeFollowsNoRedirect_data() {
		QTest::addColumn<QString>("location");
		QTest::newRow("another provider") << Elsewhere + "/token";
		QTest::newRow("another path of the kept host") << Realm + "/elsewhere";
	}
	void tokenExchangeFollowsNoRedirect() {
		QFETCH(QString, location);
		serveDiscovery();
		// Wherever the exchange arrives, it is granted.
		mProvider->on("POST", "*",
		              FakeReply::json(200, QJsonObject{{"access_token", mAccessToken}, {"expires_in", 300}}));
		mProvider->on("POST", "/realm/token", FakeReply::raw(307, "").withHeader("Location", location.toUtf8()));
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		QSignalSpy failures(CoreModel::getInstance().get(), &CoreModel::oidcRequestFailed);
		start();
		redirectWithCode(browserPage());
		QTRY_VERIFY_WITH_TIMEOUT(noModelLeft(), waitLimit(5000));
		QCOMPARE(mProvider->requests("POST", QUrl(location).path()).size(), 0);
		QCOMPARE(mProvider->requests("POST", "/realm/token").size(), 1);
		QCOMPARE(mProvider->requests("POST", "/realm/token").first().header("Authorization"), ClientCredentials);
		// The sign-in ends as failed: the account is not registered with a token from elsewhere.
		QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, waitLimit(5000));
		QCOMPARE(failures.first().first().toString(), "Server error");
		QCOMPARE(aborted(), QStringList{"ann"});
	}

	void clientAndScopes_data() {
		QTest::addColumn<QString>("serverQuery");
		QTest::addColumn<QByteArray>("app");
		QTest::addColumn<QString>("clientId");
		QTest::addColumn<QString>("scope");
		QTest::newRow("the URL's client")
		    << "?client_id=from-url" << QByteArray("oidc_client_id=configured\n") << "from-url"
		    << "offline_access";
		QTest::newRow("the configured client") << "" << QByteArray("oidc_client_id=configured\n") << "configured"
		                                       << "offline_access";
		QTest::newRow("two scopes") << "?client_id=c&scope=openid%20email" << QByteArray() << "c"
		                            << "openid email";
	}
	void clientAndScopes() {
		QFETCH(QString, serverQuery);
		QFETCH(QByteArray, app);
		QFETCH(QString, clientId);
		QFETCH(QString, scope);
		serveDiscovery();
		start(serverQuery, app);
		const QUrlQuery asked(browserPage());
		QCOMPARE(asked.queryItemValue("client_id"), clientId);
		QCOMPARE(asked.queryItemValue("scope", QUrl::FullyDecoded), scope);
		// Discovery keeps the server URL's query.
		const auto discovery = mProvider->requests("GET", "/realm/.well-known/openid-configuration");
		QCOMPARE(discovery.size(), 1);
		QCOMPARE(discovery.first().query.toString(), QUrl(Realm + serverQuery).query());
	}

	void idToken_data() {
		QTest::addColumn<QByteArray>("app");
		QTest::addColumn<bool>("sendIdToken");
		QTest::addColumn<bool>("bearerIsIdToken");
		QTest::newRow("configured and sent") << QByteArray("oidc_use_id_token=1\n") << true << true;
		QTest::newRow("configured, not sent") << QByteArray("oidc_use_id_token=1\n") << false << false;
		QTest::newRow("not configured") << QByteArray() << true << false;
	}
	void idToken() {
		QFETCH(QByteArray, app);
		QFETCH(bool, sendIdToken);
		QFETCH(bool, bearerIsIdToken);
		// No preferred name: the "username" claim is taken.
		const QString id = jwt({{"preferred_username", ""}, {"username", "ann"}});
		serveDiscovery();
		serveTokens(sendIdToken ? QJsonObject{{"id_token", id}} : QJsonObject());
		start("?client_id=orvelle-test", app, bearerIsIdToken ? id : mAccessToken);
		redirectWithCode(browserPage());
		const auto core = fixture().core();
		QTRY_COMPARE_WITH_TIMEOUT(
		    inCore<kestrova::RegistrationState>([&] { return core->getAccountList().front()->getState(); }),
		    kestrova::RegistrationState::Ok, waitLimit(5000));
	}

	void earlyEnds_data() {
		QTest::addColumn<QString>("how");
		QTest::addColumn<QString>("error"); // empty: none told
		QTest::newRow("discovery not JSON") << "not json"
		                                    << "OIDC reply is empty !";
		QTest::newRow("no token endpoint") << "no token endpoint"
		                                   << "No token endpoint found in OpenID configuration";
		QTest::newRow("page not over TLS") << "http page"
		                                   << "The sign-in page of the provider is not served over HTTPS";
		// Regression: discovery went over any scheme, and the code, the proof key and the client's
		// secret were posted to whatever token endpoint it named.
		QTest::newRow("discovery not over TLS") << "http discovery"
		                                        << "The provider's OpenID configuration is not served over HTTPS";
		QTest::newRow("token endpoint not over TLS") << "http token endpoint"
		                                             << "The provider's token endpoint is not served over HTTPS";
		QTest::newRow("listener port taken") << "port taken"
		                                     << "OAuthHttpServerReplyHandler is not listening";
		QTest::newRow("time-out") << "time-out"
		                          << "";
		QTest::newRow("cancelled") << "cancel"
		                           << "";
	}
	void earlyEnds() {
		QFETCH(QString, how);
		QFETCH(QString, error);
		QTcpServer taken;
		QByteArray app;
		if (how == "not json")
			mProvider->on("GET", "/realm/.well-known/openid-configuration", FakeReply::raw(200, "<html/>"));
		else if (how == "no token endpoint")
			mProvider->on("GET", "/realm/.well-known/openid-configuration",
			              FakeReply::json(200, QJsonObject{{"authorization_endpoint", Realm + "/auth"}}));
		else if (how == "http page")
			serveDiscovery("http://sso.tovik7.example/realm/auth");
		else if (how == "http token endpoint")
			mProvider->on(
			    "GET", "/realm/.well-known/openid-configuration",
			    FakeReply::json(200, QJsonObject{{"authorization_endpoint", Realm + "/auth"},
			                                     {"token_endpoint", "http://sso.tovik7.example/realm/token"}}));
		else if (how == "time-out")
			mProvider->on("GET", "/realm/.well-known/openid-configuration", FakeReply().hold());
		else
			serveDiscovery();
		if (how == "port taken") {
			QVERIFY(taken.listen(QHostAddress::LocalHost));
			app = "oidc_redirect_uri_port=" + QByteArray::number(taken.serverPort()) + "\n";
		}
		if (how == "time-out") OIDCModel::setTimeoutForTests(200);
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		QSignalSpy failures(CoreModel::getInstance().get(), &CoreModel::oidcRequestFailed);
		start("?client_id=orvelle-test", app, {}, how == "http discovery" ? "http://sso.tovik7.example/realm" : Realm);
		if (how == "cancel") {
			browserPage();
			runInCoreThread([] { emit CoreModel::getInstance()->forceOidcTimeout(); });
		}
		QTRY_COMPARE_WITH_TIMEOUT(aborted(), QStringList{"ann"}, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(noModelLeft(), waitLimit(5000));
		QCOMPARE(failures.size(), error.isEmpty() ? 0 : 1);
		if (!error.isEmpty()) QCOMPARE(failures.first().first().toString(), error);
		if (how != "cancel") QCOMPARE(mBrowser->pages().size(), 0);
		if (how == "http discovery")
			QVERIFY(mProvider->requests("GET", "/realm/.well-known/openid-configuration").isEmpty());
		QCOMPARE(
		    inCore<kestrova::RegistrationState>([&] { return fixture().core()->getAccountList().front()->getState(); }),
		    kestrova::RegistrationState::Failed);
		if (how == "time-out") mProvider->release();
	}
};

ORVELLE_TEST(OIDCModelTest)
#include "OIDCModelTest.moc"
