#include "OrvelleSupervisorWorkflow.h"

#include "service/Tovik7Endpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

namespace OrvelleSupervisorWorkflow {
namespace {
constexpr qsizetype DesignBytes = 131072;

// A JSON string of at most max UTF-16 units without control characters other than tab, line
// feed and carriage return.
bool str(const QJsonValue &value, int max) {
	if (!value.isString()) return false;
	const QString text = value.toString();
	if (text.size() > max) return false;
	static const QRegularExpression Control(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]"));
	return !Control.match(text).hasMatch();
}

// A JSON array of at most maxCount plain strings of at most 4000 units each.
bool strings(const QJsonValue &value, int maxCount) {
	if (!value.isArray() || value.toArray().size() > maxCount) return false;
	for (const QJsonValue &element : value.toArray())
		if (!str(element, 4000)) return false;
	return true;
}

bool whole(const QJsonValue &value) {
	if (!value.isDouble()) return false;
	const double number = value.toDouble();
	return std::floor(number) == number && number >= 1 && number <= 2147483647;
}

bool absent(const QJsonValue &value) {
	return value.isUndefined() || value.isNull();
}

bool validPlan(const QJsonObject &plan, const QJsonValue &ownerId) {
	if (!str(plan.value("kind"), 100)) return false;
	if (plan.contains("buyerId") &&
	    (!whole(plan.value("buyerId")) || plan.value("buyerId").toDouble() != ownerId.toDouble()))
		return false;
	if (const QJsonValue definition = plan.value("definition"); !absent(definition)) {
		const QJsonObject object = definition.toObject();
		if (!definition.isObject() || !str(object.value("name"), 300) || !object.value("nodes").isArray() ||
		    object.value("nodes").toArray().size() > 100)
			return false;
	}
	if (const QJsonValue question = plan.value("question"); !absent(question)) {
		const QJsonObject object = question.toObject();
		if (!question.isObject() || !str(object.value("text"), 4000) ||
		    (object.contains("options") && !strings(object.value("options"), 12)))
			return false;
	}
	if (const QJsonValue inbound = plan.value("inbound"); !absent(inbound)) {
		const QJsonObject object = inbound.toObject();
		if (!inbound.isObject() || !str(object.value("mode"), 50) ||
		    (!absent(object.value("name")) && !str(object.value("name"), 300)))
			return false;
	}
	if (const QJsonValue answers = plan.value("answers"); !absent(answers)) {
		const QJsonObject object = answers.toObject();
		if (!answers.isObject() || object.size() > 50) return false;
		for (auto it = object.begin(); it != object.end(); ++it)
			if (!str(it.key(), 100) || !str(it.value(), 4000)) return false;
	}
	return true;
}

// The step as the plan keeps it, or an empty object when it breaks a rule.
QJsonObject step(const QJsonValue &value) {
	if (!value.isObject()) return {};
	const QJsonObject object = value.toObject();
	const QJsonValue actionLabel = object.value("actionLabel");
	const QJsonValue detail = object.value("detail");
	const QJsonValue settings = object.value("settings");
	if (!str(object.value("id"), 200) || !str(object.value("label"), 500) ||
	    (!absent(actionLabel) && !str(actionLabel, 500)) || (!absent(detail) && !str(detail, 8000)) ||
	    !settings.isArray() || settings.toArray().size() > 80)
		return {};
	QJsonArray kept;
	for (const QJsonValue &setting : settings.toArray()) {
		const QJsonObject entry = setting.toObject();
		if (!setting.isObject() || !str(entry.value("label"), 500) || !str(entry.value("value"), 8000)) return {};
		kept.append(QJsonObject{{"label", entry.value("label")}, {"value", entry.value("value")}});
	}
	return {{"id", object.value("id")},
	        {"label", object.value("label")},
	        {"actionLabel", absent(actionLabel) ? QJsonValue(QJsonValue::Null) : actionLabel},
	        {"detail", absent(detail) ? QJsonValue("") : detail},
	        {"settings", kept},
	        {"needsSetup", object.value("needsSetup") == QJsonValue(true)}};
}
} // namespace

QJsonObject parse(const QJsonObject &design) {
	const QJsonValue ownerId = design.value("ownerId");
	const QJsonValue version = design.value("version");
	if (!version.isDouble() || version.toDouble() != 1 || !whole(ownerId)) return {};
	if (design.contains("actorId") && !whole(design.value("actorId"))) return {};
	if (!design.value("canBuild").isBool() || !design.value("plan").isObject()) return {};
	if (QJsonDocument(design).toJson(QJsonDocument::Compact).size() > DesignBytes) return {};
	if (!strings(design.value("blockers"), 80) || !strings(design.value("missingTopics"), 80)) return {};
	if (design.contains("setupTasks") && !strings(design.value("setupTasks"), 80)) return {};
	const QJsonValue steps = design.value("steps");
	if (!steps.isArray() || steps.toArray().size() > 100) return {};
	const QJsonObject plan = design.value("plan").toObject();
	if (!validPlan(plan, ownerId)) return {};
	QJsonArray built;
	for (const QJsonValue &value : steps.toArray()) {
		const QJsonObject rebuilt = step(value);
		if (rebuilt.isEmpty()) return {};
		built.append(rebuilt);
	}
	QJsonObject result{{"version", 1},
	                   {"ownerId", ownerId},
	                   {"canBuild", design.value("canBuild")},
	                   {"canPrepareAgent", design.value("canPrepareAgent") == QJsonValue(true)},
	                   {"plan", plan},
	                   {"steps", built},
	                   {"blockers", design.value("blockers")},
	                   {"missingTopics", design.value("missingTopics")},
	                   {"setupTasks", design.contains("setupTasks") ? design.value("setupTasks") : QJsonArray()}};
	if (design.contains("actorId")) result.insert("actorId", design.value("actorId"));
	return result;
}

bool browserURL(const QUrl &url, const QUrl &origin) {
	if (!url.isValid() || url.scheme() != u"https" || url.port(443) != 443 || !url.userInfo().isEmpty()) return false;
	const QString host = url.host(QUrl::FullyDecoded);
	if (host != origin.host(QUrl::FullyDecoded) && host != Tovik7Endpoints::fromSettings().accountHost) return false;
	// Every escape undone, an escaped slash included: "%2Fapi" is an api segment too.
	const QString path = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
	static const QRegularExpression Api(QStringLiteral("/api(?:/|$)"), QRegularExpression::CaseInsensitiveOption);
	return !Api.match(path).hasMatch();
}
} // namespace OrvelleSupervisorWorkflow
