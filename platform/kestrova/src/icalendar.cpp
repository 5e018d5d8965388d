/*
 * Writes meetings as iCalendar text and reads such text back, with private X-KESTROVA properties
 * for what the standard ones do not carry here. The writer builds unfolded lines and folds them at
 * the end; the reader unfolds first, then walks the lines with one open event at a time. Reading
 * goes on past damage and returns the events it could complete, while the separate whole flag
 * tells the caller whether anything was lost or unknown. A property added to the writer must be
 * added to the reader too, or its own output no longer reads as whole.
 */
#include "icalendar.h"

#include "content_lines.h"
#include "kestrova/address.h"
#include "kestrova/conference.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace kestrova::detail {
namespace {
bool isControl(QChar c) {
	// The line feed counts as a control here; withoutControls() makes the exception for it.
	return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F;
}

// Control characters other than the line feed (escaped) and the tab are not kept: read or written.
QString withoutControls(QString text) {
	text.removeIf([](QChar c) { return isControl(c) && c != QLatin1Char('\n'); });
	return text;
}

QString escape(const std::string &value) {
	QString text = withoutControls(QString::fromStdString(value));
	// Backslashes must be doubled first, or those added by the next replacements would be doubled
	// too. "a,b" followed by a line feed and "c" becomes "a\,b\nc" on one line.
	text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
	text.replace(QLatin1String(";"), QLatin1String("\\;"));
	text.replace(QLatin1String(","), QLatin1String("\\,"));
	text.replace(QLatin1String("\n"), QLatin1String("\\n"));
	return text;
}

// Works in one pass, so an escaped backslash followed by "n" yields a backslash and "n", not a
// line break. A lone backslash at the end is kept as it is.
std::string unescape(const QString &value) {
	QString text;
	for (int i = 0; i < value.size(); ++i) {
		if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
			text += value.at(i);
			continue;
		}
		const QChar next = value.at(++i);
		text += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar('\n') : next;
	}
	return withoutControls(text).toStdString();
}

// Addresses are written without line breaks.
QString addressText(const std::shared_ptr<const Address> &address) {
	// A null address gives empty text, which parseAddress() turns back into null, so a meeting
	// without an address survives the round trip.
	QString text = address ? QString::fromStdString(address->asStringUriOnly()) : QString();
	text.remove(QLatin1Char('\r'));
	text.remove(QLatin1Char('\n'));
	return text;
}

std::shared_ptr<Address> parseAddress(const QString &text) {
	return text.isEmpty() ? nullptr : Address::parse(text.toStdString());
}

// The quoted T and Z are literal characters: Qt attaches no time zone to the Z, so the code must
// handle UTC itself.
const char *const DateFormat = "yyyyMMdd'T'HHmmss'Z'";
} // namespace

std::string writeIcalendar(const std::list<std::shared_ptr<ConferenceInfo>> &meetings) {
	QStringList lines{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Kestrova//EN"};
	for (const auto &info : meetings) {
		if (!info) continue;
		lines << "BEGIN:VEVENT";
		lines << "UID:" + addressText(info->getUri());
		// A negative time means no start is written; zero is a valid time.
		if (info->getDateTime() >= 0)
			lines << "DTSTART:" + QDateTime::fromSecsSinceEpoch(info->getDateTime(), Qt::UTC).toString(DateFormat);
		lines << QString("DURATION:PT%1M").arg(info->getDuration());
		if (const auto organizer = info->getOrganizer()) lines << "ORGANIZER:" + addressText(organizer);
		for (const auto &participant : info->getParticipantInfos()) {
			// Participants without an address are left out, since the line would have nothing to
			// name them by.
			if (!participant || !participant->getAddress()) continue;
			lines << QString("ATTENDEE;X-KESTROVA-ROLE=%1:").arg(int(participant->getRole())) +
			             addressText(participant->getAddress());
		}
		lines << "SUMMARY:" + escape(info->getSubject());
		lines << "DESCRIPTION:" + escape(info->getDescription());
		// STATUS only tells cancelled from the rest; the exact state goes in X-KESTROVA-STATE, the
		// one read back.
		lines << QString("STATUS:%1")
		             .arg(info->getState() == ConferenceInfo::State::Cancelled ? "CANCELLED" : "CONFIRMED");
		lines << QString("X-KESTROVA-STATE:%1").arg(int(info->getState()));
		lines << QString("X-KESTROVA-SECURITY:%1").arg(int(info->getSecurityLevel()));
		lines << QString("X-KESTROVA-CAPABILITIES:%1,%2,%3")
		             .arg(int(info->getCapability(StreamType::Audio)))
		             .arg(int(info->getCapability(StreamType::Video)))
		             .arg(int(info->getCapability(StreamType::Text)));
		lines << "END:VEVENT";
	}
	lines << "END:VCALENDAR";
	std::string text;
	for (const QString &line : std::as_const(lines))
		content_lines::appendFolded(text, line.toStdString());
	return text;
}

// Returns the events closed by END:VEVENT, in file order. The whole flag, which may be null, is
// set to true only if the calendar opened and closed and every non-empty line was understood
// structurally.
std::list<std::shared_ptr<ConferenceInfo>> readIcalendar(const std::string &text, bool *whole) {
	std::list<std::shared_ptr<ConferenceInfo>> meetings;
	std::shared_ptr<ConferenceInfo> current;
	std::list<std::shared_ptr<ParticipantInfo>> participants;
	// The calendar's frame: opened by its first line, closed by its last.
	enum class Frame { Before, Open, Closed } frame = Frame::Before;
	bool read = true;
	// Folded lines are joined first: a long subject from a calendar comes in several lines.
	for (const std::string &line : content_lines::unfold(text)) {
		if (line.empty()) continue;
		content_lines::Property property;
		const bool parsed = content_lines::parse(line, property);
		const QString name = QString::fromStdString(property.name);
		const QString value = QString::fromStdString(property.value);
		const bool opens = name == "BEGIN" && value == "VCALENDAR";
		// Non-empty text before BEGIN:VCALENDAR or after END:VCALENDAR clears the flag, as does a
		// line that does not parse. The flag is not set again once cleared.
		read = read && parsed && (frame == Frame::Open || (frame == Frame::Before && opens));
		if (opens && frame == Frame::Before) frame = Frame::Open;
		if (!parsed) continue;
		if (name == "END" && value == "VCALENDAR" && frame == Frame::Open) {
			// An event still open when the calendar ends is not returned, so the text was not read
			// whole.
			read = read && !current;
			frame = Frame::Closed;
			continue;
		}
		if (name == "BEGIN" && value == "VEVENT") {
			// A second BEGIN:VEVENT before the first was closed drops the unfinished event and
			// starts anew.
			read = read && !current;
			current = std::make_shared<ConferenceInfo>();
			participants.clear();
			continue;
		}
		// A property of no name written here is a name damaged in the file: read as none, what it
		// held was gone from the next write.
		if (!current) {
			read = read && (opens || name == "VERSION" || name == "PRODID");
			continue;
		}
		if (name == "END" && value == "VEVENT") {
			// Attendees are gathered apart and handed over once, when the event closes.
			current->setParticipantInfos(participants);
			meetings.push_back(current);
			current.reset();
		} else if (name == "UID") {
			current->setUri(parseAddress(value));
		} else if (name == "DTSTART") {
			const QDateTime start = QDateTime::fromString(value, DateFormat);
			if (start.isValid()) {
				QDateTime utc = start;
				// The parsed time is taken as local. This relabels it as UTC without moving the
				// clock: "20240131T093000Z" stays 09:30 UTC on a machine in any zone.
				utc.setTimeSpec(Qt::UTC);
				current->setDateTime(time_t(utc.toSecsSinceEpoch()));
			}
		} else if (name == "DURATION") {
			// The form written here, PT<minutes>M; anything else leaves the meeting's duration.
			static const QRegularExpression minutes(QStringLiteral("^PT(\\d{1,9})M$"));
			if (const auto match = minutes.match(value); match.hasMatch())
				current->setDuration(match.captured(1).toUInt());
		} else if (name == "ORGANIZER") {
			current->setOrganizer(parseAddress(value));
		} else if (name == "ATTENDEE") {
			// An attendee whose address does not parse is skipped.
			if (auto address = parseAddress(value)) {
				auto participant = std::make_shared<ParticipantInfo>(address);
				const std::string role = property.param("X-KESTROVA-ROLE");
				if (!role.empty())
					participant->setRole(Participant::Role(qBound(0, QString::fromStdString(role).toInt(), 2)));
				participants.push_back(participant);
			}
		} else if (name == "SUMMARY") {
			current->setSubject(unescape(value));
		} else if (name == "DESCRIPTION") {
			current->setDescription(unescape(value));
		} else if (name == "X-KESTROVA-STATE") {
			// The same clamping keeps the cast in range for the state, and below for the security
			// level.
			current->setState(ConferenceInfo::State(qBound(0, value.toInt(), 2)));
		} else if (name == "X-KESTROVA-SECURITY") {
			current->setSecurityLevel(Conference::SecurityLevel(qBound(0, value.toInt(), 2)));
		} else if (name == "X-KESTROVA-CAPABILITIES") {
			const QStringList flags = value.split(QLatin1Char(','));
			const StreamType types[] = {StreamType::Audio, StreamType::Video, StreamType::Text};
			// Flags follow the writer's order: "1,0,1" turns on audio and text and turns off
			// video. With fewer flags, the remaining capabilities are left as they were.
			for (int i = 0; i < 3 && i < flags.size(); ++i)
				current->setCapability(types[i], flags.at(i) == "1");
		} else if (name != "STATUS") {
			// The state is read from its own line.
			read = false;
		}
	}
	// Text cut off before END:VCALENDAR leaves the frame open, so it is not whole even if every
	// line was understood.
	if (whole) *whole = read && frame == Frame::Closed;
	return meetings;
}

} // namespace kestrova::detail
