// One user of the fake Tovik7 service, and the routes that serve them on a FakeTovik7Server:
// the provisioning web service (password login, login code request and check, the enrollment
// document) and the CRM API (token refresh, provisioning, profile, the Assistant's pass; a path
// under "assistant/" that FakeAssistant does not serve answers 400 "unknown_route", in the
// Assistant's shape like its 401). CRM routes want the current access token as bearer and answer
// 401 otherwise; the refresh route rotates the token pair. A test changes the fields before the
// requests it wants to shape, or overrides a route on the server (the latest route wins).
#pragma once

#include "FakeTovik7Server.h"

#include <QJsonObject>
#include <QSet>

namespace orvelle::test {

class FakeTovik7Account {
public:
	static constexpr char ProvisioningHost[] = "provision.tovik7.example";
	static constexpr char CrmBase[] = "https://app.tovik7.example";
	// Path of the CRM API under CrmBase.
	static constexpr char ApiPath[] = "/app/api/v2";
	static constexpr char ChatApi[] = "https://chat.tovik7.example/api";

	explicit FakeTovik7Account(FakeTovik7Server &server);

	QString email = "ada@acme.example";
	QString password = "correct horse";
	QString loginCode = "123456";
	QString name = "Ada Lovelace";
	QJsonValue userId = 42;
	QString role = "client";
	// The agent runner's pass the service issues: its prefix, "mcp_" and 43 characters. POST
	// "mobile/assistant/pass" ({"device", "access": "all"}) issues it to the device, ".../end"
	// ({"device"}) ends it there; the service's MCP endpoint takes it while a device holds it.
	QString passToken = "tkmcp_0123456789abcdefghijklmnopqrstuvwxyzABCDEFG";
	QSet<QString> passDevices;
	bool passHeld(const QString &bearer) const {
		return bearer == passToken && !passDevices.isEmpty();
	}
	// The login code request's "resend_after"; absent when negative.
	int resendAfter = 30;

	// The line.
	QString sipUsername = "ada";
	QString sipPassword = "line-secret";
	QString sipDomain = "sip.tovik7.example";
	QString sipRealm = "sip.tovik7.example";
	QString sipIdentity = "sip:ada@sip.tovik7.example";
	QString activeNumber = "+15550100";

	// The token pair the service accepts now.
	QString accessToken() const {
		return mAccess;
	}
	QString refreshToken() const {
		return mRefresh;
	}
	// The access token stops working (as when it expires); the refresh token still does.
	void expireAccessToken();
	// Token pairs handed out by the refresh route so far.
	int refreshes() const {
		return mRefreshes;
	}

	// The lower-case hexadecimal MD5 of "user:realm:password" of the line.
	QString ha1() const;
	// The login reply: tokens, "crm", "user", "services" and "enrollment_url".
	QJsonObject loginDocument() const;
	QString enrollmentUrl() const;
	QByteArray enrollmentDocument() const;
	// "https://app.tovik7.example/app/api/v2" and a path under it, as the server sees it.
	static QString apiBase();
	static QString apiPath(const QString &path);
	// The CRM's "provisioning" route (the line's SIP values), for a test that put another in its place.
	FakeTovik7Server::Handler provisioning() const;
	// A CRM route: 401 unless the request carries the current access token; else the handler's reply.
	FakeTovik7Server::Handler authorized(std::function<FakeReply(const FakeRequest &)> handler) const;

private:
	void issueTokens();

	QString mAccess;
	QString mRefresh;
	int mSerial = 0;
	int mRefreshes = 0;
};

} // namespace orvelle::test
