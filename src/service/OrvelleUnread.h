// Receipt words of the social and live-chat providers, and unread totals over conversation
// lists. Pure functions; any thread.
#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class OrvelleUnread {
public:
	// "Read", "Delivered", "Sent", "Failed", "Pending", "Unconfirmed", or empty for other words.
	static QString providerReceipt(const QString &status);
	// Unread messages over entries, each entry counted once by its key field; capped at 2^31 - 1.
	// With counted, only the entries it accepts.
	static int total(const QVariantList &entries, const QString &keyField,
	                 const std::function<bool(const QVariantMap &)> &counted = {});
};
