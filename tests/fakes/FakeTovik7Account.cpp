/*
 * Answers login, enrollment, token and CRM requests for one user out of the object's public fields
 * and its current token pair. The constructor puts the handlers on the server, and they read the
 * fields when a request arrives, so a change made by a test shows in the next reply. The handlers
 * hold a pointer to the account, which must therefore live as long as the server may still call
 * them. CRM handlers are wrapped by authorized(), while login and refresh hand out the pair it
 * checks against. Where patterns overlap, the order of registration counts.
 */
#include "FakeTovik7Account.h"

#include <QCryptographicHash>

namespace orvelle::test {

FakeTovik7Account::FakeTovik7Account(FakeTovik7Server &server) {
	// The first pair, numbered 1, exists before any route can compare a request with it.
	issueTokens();

	server.on("POST", "/v1/mobile/login", [this](const FakeRequest &request) {
		const QJsonObject body = request.json();
		// The user name is compared without regard to case, the password exactly.
		if (body.value("username").toString().compare(email, Qt::CaseInsensitive) != 0 ||
		    body.value("password").toString() != password)
			return FakeReply::json(401, QJsonObject{{"error", "invalid_credentials"}});
		return FakeReply::json(200, loginDocument());
	});
	server.on("POST", "/v1/mobile/login-code/request", [this](const FakeRequest &request) {
		// Only the form of the address is checked. One that belongs to nobody also gets "success";
		// the difference shows when the code is verified.
		if (!request.json().value("email").toString().contains('@'))
			return FakeReply::json(400, QJsonObject{{"success", false}, {"error", "invalid_email"}});
		QJsonObject reply{{"success", true}};
		// 0 is sent as a value; only a negative number leaves the field out.
		if (resendAfter >= 0) reply.insert("resend_after", resendAfter);
		return FakeReply::json(200, reply);
	});
	server.on("POST", "/v1/mobile/login-code/verify", [this](const FakeRequest &request) {
		const QJsonObject body = request.json();
		// Unlike the password login, this wants the address in lower case: one sent with a capital
		// letter is refused even if it equals the field.
		if (body.value("email").toString() != email.toLower() || body.value("code").toString() != loginCode)
			return FakeReply::json(401, QJsonObject{{"success", false}, {"error", "invalid_code"}});
		return FakeReply::json(200, loginDocument());
	});
	server.on("GET", "/v1/mobile/enrollment/*",
	          [this](const FakeRequest &) { return FakeReply::raw(200, enrollmentDocument(), "application/xml"); });

	// A refresh token works once. "refresh-1" brings the pair numbered 2, and sending "refresh-1"
	// again gets 401. The old access token ends at the same moment, as only the current one is
	// compared.
	server.on("POST", apiPath("auth/refresh"), [this](const FakeRequest &request) {
		if (request.json().value("refresh_token").toString() != mRefresh)
			return FakeReply::failure(401, "invalid_refresh_token");
		issueTokens();
		++mRefreshes;
		return FakeReply::envelope(
		    QJsonObject{{"tokens", QJsonObject{{"access_token", mAccess}, {"refresh_token", mRefresh}}}});
	});
	server.on("GET", apiPath("provisioning"), provisioning());
	server.on("GET", apiPath("profile"), authorized([this](const FakeRequest &) {
		          return FakeReply::envelope(QJsonObject{{"user_id", userId}, {"category", role}});
	          }));
	// The agent runner's pass: issued to a device, ended by it; POST only.
	for (const char *path : {"mobile/assistant/pass", "mobile/assistant/pass/end"})
		server.on("*", apiPath(path),
		          [](const FakeRequest &) { return FakeReply::failure(405, "method_not_allowed"); });
	// Has to come after the "*" route for the same path. The latest matching route wins, so POST
	// arrives here and other methods fall through to the 405; in the reverse order POST would get
	// the 405 too.
	server.on("POST", apiPath("mobile/assistant/pass"), authorized([this](const FakeRequest &request) {
		          const QJsonObject body = request.json();
		          const QString device = body.value("device").toString();
		          if (device.isEmpty() || body.value("access") != QJsonValue("all"))
			          return FakeReply::failure(422, "invalid_request");
		          // A set, so a second pass for the same device changes nothing, and one "end" is
		          // enough to remove it.
		          passDevices.insert(device);
		          // A pass of the form the agent runner accepts: its endpoint, the service's prefix.
		          return FakeReply::envelope(QJsonObject{
		              {"url", "https://mcp.tovik7.example/mcp"}, {"token", passToken}, {"expiresInSeconds", 3600}});
	          }));
	server.on("POST", apiPath("mobile/assistant/pass/end"), authorized([this](const FakeRequest &request) {
		          const QString device = request.json().value("device").toString();
		          if (device.isEmpty()) return FakeReply::failure(422, "invalid_request");
		          // Ending a pass the device does not hold succeeds as well, so the request can be
		          // repeated.
		          passDevices.remove(device);
		          return FakeReply::envelope(QJsonObject{});
	          }));
	// The Assistant's paths are FakeAssistant's; any other path under it is no route of the service,
	// which answers in the Assistant's shape, its 401 too.
	server.on("*", apiPath("assistant/*"), [this](const FakeRequest &request) {
		// Compared here and not through authorized(), because both answers need the body written
		// out below.
		const bool signedIn = request.bearer() == mAccess;
		return FakeReply::json(signedIn ? 400 : 401,
		                       QJsonObject{{"success", false}, {"error", signedIn ? "unknown_route" : "unauthorized"}});
	});
}

void FakeTovik7Account::expireAccessToken() {
	// Takes a number from the same counter as the pairs: after the first pair the access token
	// becomes "expired-2", "refresh-1" still works, and refreshing with it gives pair 3.
	mAccess = QString("expired-%1").arg(++mSerial);
}

void FakeTovik7Account::issueTokens() {
	// The counter only grows, so no token text comes back and an old one cannot match by chance.
	++mSerial;
	mAccess = QString("access-%1.fake-session-token").arg(mSerial);
	mRefresh = QString("refresh-%1").arg(mSerial);
}

FakeTovik7Server::Handler FakeTovik7Account::provisioning() const {
	return authorized([this](const FakeRequest &) {
		return FakeReply::envelope(QJsonObject{{"sip", QJsonObject{{"username", sipUsername},
		                                                           {"realm", sipRealm},
		                                                           {"password", sipPassword},
		                                                           {"identity", sipIdentity},
		                                                           {"domain", sipDomain},
		                                                           {"active_number", activeNumber}}}});
	});
}

FakeTovik7Server::Handler FakeTovik7Account::authorized(std::function<FakeReply(const FakeRequest &)> handler) const {
	// The wrapper compares with mAccess at the time of the request, not of the wrapping, so routes
	// registered earlier follow a refresh or an expiry.
	return [this, handler = std::move(handler)](const FakeRequest &request) {
		if (request.bearer() != mAccess) return FakeReply::failure(401, "unauthorized");
		return handler(request);
	};
}

QString FakeTovik7Account::ha1() const {
	const QString text = sipUsername + ':' + sipRealm + ':' + sipPassword;
	return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString FakeTovik7Account::enrollmentUrl() const {
	return QString("https://%1/v1/mobile/enrollment/%2").arg(ProvisioningHost, sipUsername);
}

// Hands out the current pair without making a new one, so two logins in a row return the same
// tokens.
QJsonObject FakeTovik7Account::loginDocument() const {
	return {{"tokens", QJsonObject{{"access_token", mAccess}, {"refresh_token", mRefresh}, {"token_type", "Bearer"}}},
	        {"crm", QJsonObject{{"api_base_url", apiBase()},
	                            {"base_url", CrmBase},
	                            {"user_id", userId},
	                            {"role", role},
	                            {"category", role}}},
	        {"user", QJsonObject{{"name", name}, {"email", email}, {"role", role}}},
	        {"services", QJsonObject{{"sms_chat_api", ChatApi}}},
	        {"enrollment_url", enrollmentUrl()}};
}

QByteArray FakeTovik7Account::enrollmentDocument() const {
	// Values can hold quotes and angle brackets, as the identity below does, and must be escaped
	// to keep the XML well formed. Both arguments go in through one arg() call, so a percent sign
	// followed by a digit in a value is not taken for a placeholder.
	const auto entry = [](const char *key, const QString &value) {
		return QString("    <entry name=\"%1\">%2</entry>\n").arg(key, value.toHtmlEscaped());
	};
	QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config xmlns=\"http://www.kestrova.example/xsd\">\n";
	xml += "  <section name=\"sip\">\n" + entry("default_proxy", "0") + "  </section>\n";
	xml += "  <section name=\"proxy_0\">\n" + entry("reg_identity", "\"" + name + "\" <" + sipIdentity + ">") +
	       entry("reg_proxy", "<sip:" + sipDomain + ";transport=tls>") + entry("reg_expires", "3600") +
	       "  </section>\n";
	// The document carries the digest in place of the line's password. It depends on user name,
	// realm and password, so it is computed anew here and follows a change to any of them.
	xml += "  <section name=\"auth_info_0\">\n" + entry("username", sipUsername) + entry("domain", sipDomain) +
	       entry("realm", sipRealm) + entry("ha1", ha1()) + entry("algorithm", "MD5") + "  </section>\n";
	xml += "</config>\n";
	return xml.toUtf8();
}

QString FakeTovik7Account::apiBase() {
	return QString(CrmBase) + ApiPath;
}

QString FakeTovik7Account::apiPath(const QString &path) {
	// "profile" becomes "/app/api/v2/profile": no scheme or host, because routes are matched by
	// path alone.
	return QString(ApiPath) + '/' + path;
}

} // namespace orvelle::test
