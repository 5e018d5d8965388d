#include "OrvelleSupervisorProtocol.h"

#include <QRegularExpression>
#include <cmath>

namespace {
constexpr qint64 Largest = (qint64(1) << 53) - 1;

bool present(const QJsonValue &value) {
	return !value.isUndefined() && !value.isNull();
}
} // namespace

QString OrvelleSupervisorProtocol::actor(const QJsonValue &value) {
	if (value.isDouble()) {
		const double number = value.toDouble();
		if (number < 1 || number > double(Largest) || std::floor(number) != number) return {};
		return QString::number(qint64(number));
	}
	static const QRegularExpression Canonical(QStringLiteral("^[1-9][0-9]{0,15}$"));
	const QString text = value.toString();
	if (!Canonical.match(text).hasMatch() || text.toLongLong() > Largest) return {};
	return text;
}

bool OrvelleSupervisorProtocol::client(const QJsonObject &session) {
	const QJsonObject crm = session.value("crm").toObject();
	const QJsonObject user = session.value("user").toObject();
	QJsonValue role = crm.value("role");
	if (!present(role)) role = user.value("role");
	if (!present(role)) role = user.value("category");
	return role.toString().trimmed().toLower() == u"client" && !actor(crm.value("user_id")).isEmpty();
}
