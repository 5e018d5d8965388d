#include "ToolModel.h"

#include "tool/UriTools.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QColor>
#include <QStringList>
#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/friend.h>
#include <kestrova/participant.h>

DEFINE_ABSTRACT_OBJECT(ToolModel)

namespace {
const QString Paragraph = QStringLiteral("<p style='white-space: pre-wrap;'>%1</p>");

// href and shown text are rich text already (escaped).
QString anchor(const QString &href, const QString &shown) {
	return QStringLiteral("<a style=\"color:%1;\" href=\"%2\">%3</a>")
	    .arg(QColor(0x4A, 0xA8, 0xFF).name(), href, shown);
}

// A "www…" link opens as a web address; any other keeps its own scheme.
QString linkTarget(const QString &escapedLink) {
	return escapedLink.startsWith(QLatin1String("www")) ? QLatin1String("http://") + escapedLink : escapedLink;
}

// Bidirectional controls (Unicode's Bidi_Control characters) reorder what is shown around them:
// inside a link they could make it read as another address. Percent-encoded, in the target and
// in the shown text alike, they are seen for what they are and do nothing.
QString neutraliseBidiControls(const QString &link) {
	QString result;
	result.reserve(link.size());
	for (const QChar c : link) {
		const char16_t u = c.unicode();
		if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
			result += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
		else
			result += c;
	}
	return result;
}

// Plain text with its mentions of participants as anchors; everything else escaped and bolded.
QString encodeMentions(const QString &text, const QString &textToBold,
                       const std::list<std::shared_ptr<kestrova::Participant>> &participants) {
	QString result;
	for (const auto &[isMention, segment] : UriTools::parseMention(text)) {
		std::shared_ptr<const kestrova::Address> mentioned;
		if (isMention) {
			const QString username = segment.mid(1);
			for (const auto &participant : participants) {
				const auto address = participant ? participant->getAddress() : nullptr;
				if (address && UtilsBase::coreStringToAppString(address->getUsername()) == username) {
					mentioned = address;
					break;
				}
			}
		}
		if (!mentioned) {
			result += ToolModel::boldTextPart(segment, textToBold);
			continue;
		}
		QString shown = segment;
		if (const auto contact = ToolModel::findFriendByAddress(mentioned)) {
			const auto contactAddress = contact->getAddress();
			shown =
			    "@" + (contactAddress ? UtilsBase::coreStringToAppString(contactAddress->getDisplayName()) : QString());
		}
		const QString target = UtilsBase::escapeRichText(ToolModel::uriOnly(mentioned));
		result += anchor(QLatin1String("mention:") + target, ToolModel::boldTextPart(shown, textToBold));
	}
	return result;
}
} // namespace

QString ToolModel::boldTextPart(const QString &text, const QString &part) {
	return UtilsBase::boldTextPart(text, part);
}

QString ToolModel::encodeTextToQmlRichFormat(const QString &text, const QString &textToBold, const QVariantMap &options,
                                             const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	// Without links the text is still escaped: it is someone else's text shown as rich text.
	if (options.value(QStringLiteral("noLink")).toBool())
		return Paragraph.arg(UtilsBase::encodeEmojiToQmlRichFormat(boldTextPart(text, textToBold)));

	const auto participants =
	    chatRoom ? chatRoom->getParticipants() : std::list<std::shared_ptr<kestrova::Participant>>();
	QStringList pieces;
	bool previousIsLink = false;
	for (const auto &[isLink, segment] : UriTools::parseIri(text)) {
		if (isLink) {
			// A comma closing a link belongs to the sentence, not to the address.
			const bool comma = segment.endsWith(',');
			const QString link = neutraliseBidiControls(comma ? segment.chopped(1) : segment);
			pieces << anchor(linkTarget(UtilsBase::escapeRichText(link)), boldTextPart(link, textToBold));
			if (comma) pieces << QStringLiteral(",");
		} else {
			QString plain = segment;
			if (previousIsLink && !plain.startsWith(' ')) plain.prepend(' ');
			pieces << UtilsBase::encodeEmojiToQmlRichFormat(chatRoom ? encodeMentions(plain, textToBold, participants)
			                                                         : boldTextPart(plain, textToBold));
		}
		previousIsLink = isLink;
	}
	if (previousIsLink && !pieces.last().endsWith(' ')) pieces << QStringLiteral(" ");
	return Paragraph.arg(pieces.join(QString()));
}
