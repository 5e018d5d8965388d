// The service's one HTTP client.
#include "Tovik7Service.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
const QString LiveChatPrefix = QStringLiteral("/app/api/v2/mobile/livechat/");
const QString LiveChatPresence = QStringLiteral("/app/api/v2/mobile/livechat/presence");
const QString AssistantPart = QStringLiteral("/assistant/");
const QString PassEnd = QStringLiteral("/mobile/assistant/pass/end");
} // namespace

bool Tovik7Service::trusted(const QUrl &url, const QString &scheme) const {
	return mEndpoints.trusted(url, scheme);
}

void Tovik7Service::http(const QUrl &url, const QJsonObject &body, bool hasBody, const QString &token, HttpDone done,
                         const QByteArray &verb, int timeoutMs, qint64 limit) {
	if (!trusted(url, "https")) {
		done(0, {});
		return;
	}
	QNetworkRequest request(url);
	request.setTransferTimeout(timeoutMs);
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
	const QString path = url.path();
	const bool assistant = path.contains(AssistantPart);
	// Live chat and the Assistant keep their own sessions: the shared cookie store stays out of them.
	if (assistant || path.startsWith(LiveChatPrefix)) {
		request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
		request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
	}
	request.setRawHeader("Accept", "application/json");
	request.setRawHeader("Content-Type", "application/json");
	request.setRawHeader("User-Agent", "Orvelle-Mac/" + QCoreApplication::applicationVersion().toUtf8());
	if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());

	const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
	QNetworkReply *reply = nullptr;
	if (verb == "DELETE" || verb == "PATCH")
		reply = mNetwork.sendCustomRequest(request, verb, json);
	else if (verb == "PUT")
		reply = mNetwork.put(request, json);
	else if (hasBody)
		reply = mNetwork.post(request, json);
	else
		reply = mNetwork.get(request);

	// Sign-out aborts every reply but the live chat's last "away" and the end of the agent runner's
	// pass, which must still reach the server: a pass must not stay valid there.
	if (path == LiveChatPresence && body.value("status") == QJsonValue("away"))
		reply->setProperty("tovik7FinalPresence", true);
	if (path.endsWith(PassEnd)) reply->setProperty("tovik7PassEnd", true);

	// Never more than the limit in memory: the reply stops once over it, announced or not.
	if (limit <= 0) limit = ReplyLimit;
	reply->setReadBufferSize(limit + 1);
	const auto refuse = [reply] {
		reply->setProperty("tovik7TooLarge", true);
		reply->abort();
	};
	connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, refuse] {
		bool known = false;
		const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
		if (known && length > limit) refuse();
	});
	connect(reply, &QNetworkReply::readyRead, reply, [reply, limit, refuse] {
		if (reply->bytesAvailable() > limit) refuse();
	});
	const int epoch = currentEpoch();
	connect(reply, &QNetworkReply::finished, this, [this, reply, epoch, limit, done = std::move(done)] {
		if (reply->property("tovik7TooLarge").toBool()) {
			// Where and how large, never the query: it may carry a signature.
			qWarning().noquote() << QStringLiteral("[Service] The reply of %1 is larger than %2 bytes: refused.")
			                            .arg(reply->url().path())
			                            .arg(limit);
			reply->deleteLater();
			if (currentEpoch() == epoch) done(ReplyTooLarge, {});
			return;
		}
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray(); // closed once aborted
		reply->deleteLater();
		if (currentEpoch() == epoch) done(status, bytes);
	});
}
