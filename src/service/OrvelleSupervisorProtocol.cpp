/*
 * Turns untrusted JSON and link text into values the rest of the Assistant can use, or into an
 * empty result. The id checks are the base: actor() reduces numbers and text to one form so that
 * owners can be compared as strings, and uuid() filters the ids inside a message. A message is
 * rebuilt field by field, so fields not named here do not get through.
 */
#include "OrvelleSupervisorProtocol.h"

#include "service/OrvelleSupervisorWorkflow.h"
#include "service/Tovik7JsonNumber.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QVariantList>

namespace {
// Up to this value a double holds every whole number exactly; beyond it two different ids could
// read as the same number.
constexpr qint64 Largest = (qint64(1) << 53) - 1;
constexpr int IdLimit = 200;
constexpr int TextLimit = 80000;
constexpr int AttachmentLimit = 3;
constexpr int ActionLimit = 30;
constexpr double SizeLimit = 500000000;

bool present(const QJsonValue &value) {
	return !value.isUndefined() && !value.isNull();
}

QString cut(const QJsonValue &value, int length) {
	return value.isString() ? value.toString().left(length) : QString();
}
} // namespace

bool OrvelleSupervisorProtocol::uuid(const QString &text) {
	// The pattern ends in \z because $ would also match before a final line break.
	static const QRegularExpression Uuid(
	    QStringLiteral("^[a-f0-9]{8}-[a-f0-9]{4}-[1-8][a-f0-9]{3}-[89ab][a-f0-9]{3}-[a-f0-9]{12}\\z"),
	    QRegularExpression::CaseInsensitiveOption);
	return Uuid.match(text).hasMatch();
}

QString OrvelleSupervisorProtocol::actor(const QJsonValue &value) {
	if (value.isDouble()) {
		const auto number = Tovik7JsonNumber::whole(value, 1, Largest);
		return number ? QString::number(*number) : QString();
	}
	static const QRegularExpression Canonical(QStringLiteral("^[1-9][0-9]{0,15}$"));
	const QString text = value.toString();
	// Sixteen digits fit a qint64, so the conversion cannot overflow before the limit is checked.
	// "007" fails the pattern, and "9007199254740992" passes it but is one above the limit.
	if (!Canonical.match(text).hasMatch() || text.toLongLong() > Largest) return {};
	return text;
}

bool OrvelleSupervisorProtocol::client(const QJsonObject &session) {
	const QJsonObject crm = session.value("crm").toObject();
	const QJsonObject user = session.value("user").toObject();
	// The fallback looks at presence, not at the value: a CRM role of "admin" ends the search,
	// even if the user's category is "client".
	QJsonValue role = crm.value("role");
	if (!present(role)) role = user.value("role");
	if (!present(role)) role = user.value("category");
	return role.toString().trimmed().toLower() == u"client" && !actor(crm.value("user_id")).isEmpty();
}

// The empty check matters because actor() answers empty text for a bad id; without it, an unknown
// owner would match a reply whose ids are invalid. An operatorId must be missing or null.
bool OrvelleSupervisorProtocol::identity(const QJsonObject &reply, const QString &actorId) {
	return !actorId.isEmpty() && reply.value("enabled") == QJsonValue(true) &&
	       reply.value("ownerOnly") == QJsonValue(true) &&
	       reply.value("supervisorAuth") == QJsonValue("mobile_owner") && actor(reply.value("userId")) == actorId &&
	       actor(reply.value("tenantId")) == actorId && !present(reply.value("operatorId"));
}

QVariantMap OrvelleSupervisorProtocol::message(const QJsonObject &object) {
	const QJsonValue id = object.value("id");
	if (!id.isString() || id.toString().isEmpty() || id.toString().size() > IdLimit) return {};
	const QJsonValue role = object.value("role");
	if (role != QJsonValue("user") && role != QJsonValue("assistant")) return {};
	if (!object.value("parts").isArray()) return {};

	qsizetype total = 0;
	QStringList texts;
	QVariantList attachments;
	for (const QJsonValue &element : object.value("parts").toArray()) {
		const QJsonObject part = element.toObject();
		const QString type = part.value("type").toString();
		if (type == u"text") {
			const QJsonValue text = part.value("text");
			if (!text.isString()) return {};
			// The limit covers all text parts together, in UTF-16 units: parts of 50,000 and
			// 30,001 refuse the whole message. The line breaks that join them are not counted.
			total += text.toString().size();
			if (total > TextLimit) return {};
			texts << text.toString();
		} else if (type == u"attachment") {
			const QJsonValue attachmentId = part.value("id");
			// A bad id or a fourth attachment skips just that part, while a text part without a
			// string refuses the message.
			if (!attachmentId.isString() || !uuid(attachmentId.toString()) || attachments.size() >= AttachmentLimit)
				continue;
			QVariantMap attachment{{"id", attachmentId.toString()},
			                       {"name", cut(part.value("name"), 240)},
			                       {"mime", cut(part.value("mime"), 100)}};
			const QJsonValue size = part.value("size");
			if (size.isDouble() && size.toDouble() > 0 && size.toDouble() <= SizeLimit)
				attachment.insert("size", size.toDouble());
			attachments << attachment;
		}
	}

	const QJsonObject metadata = object.value("metadata").toObject();
	QStringList actions;
	for (const QJsonValue &element : metadata.value("actionIds").toArray()) {
		if (actions.size() >= ActionLimit) break;
		if (element.isString() && uuid(element.toString()) && !actions.contains(element.toString()))
			actions << element.toString();
	}
	const QJsonValue requestId = metadata.value("requestId");
	QVariantMap workflow;
	if (role.toString() == u"assistant")
		workflow = OrvelleSupervisorWorkflow::parse(metadata.value("workflowDesign").toObject()).toVariantMap();

	return {{"id", id.toString()},
	        {"role", role.toString()},
	        {"text", texts.join('\n')},
	        {"createdAt", cut(metadata.value("createdAt"), 100)},
	        {"requestId", requestId.isString() && uuid(requestId.toString()) ? requestId.toString() : QString()},
	        {"attachments", attachments},
	        {"actions", actions},
	        {"workflow", workflow}};
}

QUrl OrvelleSupervisorProtocol::link(const QString &text, const QUrl &base) {
	static const QRegularExpression Control(QStringLiteral("[\\x00-\\x1f\\x7f]"));
	if (text.size() > 4096 || Control.match(text).hasMatch()) return {};
	QUrl root = base;
	// Reducing the base to its root makes "app/x" resolve to /app/x, whatever page the base points
	// to.
	root.setPath("/");
	root.setQuery(QString());
	const QUrl candidate = root.resolved(QUrl(text, QUrl::TolerantMode));
	// The path is checked in decoded form, so "/app/x%2Fapi" reads as /app/x/api and is refused.
	// "/app/apiary" passes, since api must be a whole segment.
	const QString path = QUrl::fromPercentEncoding(candidate.path(QUrl::FullyEncoded).toUtf8());
	static const QRegularExpression Api(QStringLiteral("/api(?:/|$)"), QRegularExpression::CaseInsensitiveOption);
	if (!candidate.isValid() || candidate.scheme() != u"https" ||
	    candidate.host(QUrl::FullyDecoded) != base.host(QUrl::FullyDecoded) || candidate.port(443) != 443 ||
	    !candidate.userInfo().isEmpty() || !path.startsWith(u"/app/") || Api.match(path).hasMatch())
		return {};
	return candidate;
}
