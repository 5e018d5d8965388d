// What the service pages show of a message: dates and day headings of server time stamps, and
// the reaction badges and permissions of a message. Pure functions; any thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Tovik7Chat {
public:
	// The longest text the service takes for a message (a template's content becomes one), in
	// bytes of UTF-8.
	static constexpr qsizetype TextLimit = 10000;
	// The longest start of text within TextLimit bytes of UTF-8 that ends on a whole character.
	static QString cut(const QString &text);
	// An ISO 8601 time stamp, its fraction cut to milliseconds; invalid otherwise (epoch numbers
	// included). A stamp without zone is local time.
	static QDateTime timestamp(const QString &text);
	// "Today", "Yesterday" or "MM/dd/yyyy" by the local calendar; empty for an invalid time.
	static QString day(const QDateTime &time, const QDateTime &now);
	// The day label, " · " and the clock time ("h:mm AP", US English); empty when text does not parse.
	static QString date(const QString &text, const QDateTime &now);
	// Emoji → ascending distinct user ids (whole numbers 1 to 2^31 - 1); emoji without one go.
	static QVariantMap normalized(const QVariantMap &reactions);
	// One {"emoji", "count", "mine", "users"} per emoji someone reacted with, in emoji order.
	static QVariantList badges(const QVariantMap &message, const QString &currentUserId);
	// "reactionCapabilities", or the older "capabilities" when that is absent.
	static QVariantMap capabilities(const QVariantMap &message);
	// Whether the user may react: team reactions go to the conversation, SMS ones stay in the team.
	static bool permits(const QVariantMap &message, bool sms);
	// "reactionVersion", else "version", else 0; never negative.
	static int version(const QVariantMap &map);
	// base with update's reactions, version and (when not empty) capabilities, unless update is
	// older than base; ties go to update.
	static QVariantMap merge(QVariantMap base, const QVariantMap &update);
	// A delivery status; one that is not a whole int tells nothing, as none at all.
	static int status(const QVariant &value);
	// message with the keys of an update of it (their values win): the higher of the two
	// statuses is kept (where either has one), and reactions go by their version, so that an older update does not take
	// back what the message shows newer. With cutText, the update's "msg" is the start of a
	// longer text, which does not replace the whole one it starts.
	static QVariantMap updated(QVariantMap message, const QVariantMap &update, bool cutText = false);
};
