/*
 * Fills the fake live chat with two websites, hand-written conversations and a generated archive,
 * then plays the visitors' side. The constructor builds JSON straight into mLive: record makes a
 * conversation, and replyFrom adds messages and updates its summary fields. Afterwards control
 * enters through the written callback: onWritten starts timers that lead through answerOnceShown
 * to answer, which writes back into mLive. The counter in mTurns ties these timers to one reply,
 * so a newer reply cancels the older one's pending answer. Message times are counted back from the
 * moment of construction, so the data looks recent.
 */
#include "FakeDemoLiveChat.h"

#include "FakeDemoMedia.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace orvelle::test {

namespace {
const QString Store = QString::fromLatin1(FakeDemoLiveChat::StoreId);
const QString Help = QString::fromLatin1(FakeDemoLiveChat::HelpId);
const QJsonArray AttachmentTypes{"image/png", "image/jpeg", "image/webp", "application/pdf"};

// Teammates of the demo team (its member ids and names) who answer the websites' visitors.
struct Agent {
	// The value stored as assignee_id in a conversation; agentName turns it back into the name
	// shown.
	qint64 id;
	const char *name;
	const char *status;
};
// Ids 2 and 8 belong to this team but not to the help center's, while 3, 11 and 12 are the other
// way round; id 1 is in both. makeArchive relies on this split when it picks who answered, so keep
// the two in step.
const Agent StoreAgents[] = {{1, "Maya Chen", "online"},
                             {2, "Omar Haddad", "online"},
                             {5, "Priya Nair", "away"},
                             {8, "Samuel Okafor", "online"},
                             {4, "Tomás Rivera", "offline"}};
const Agent HelpAgents[] = {{1, "Maya Chen", "online"},
                            {3, "Lena Vogel", "away"},
                            {11, "Nora Lindqvist", "online"},
                            {12, "Felix Wagner", "online"},
                            {6, "Jonas Berg", "offline"}};

// Passed to picture() as a plain int, where a value other than Chair or Screenshot draws the desk.
enum Picture { Chair, Screenshot, Desk };

// Builds the flag emoji from a two-letter country code by moving each letter to its regional
// indicator symbol. For "GB", G is 6 and B is 1 past 'A', giving U+1F1EC and U+1F1E7, which fonts
// draw as one flag. The letters must be upper-case ASCII; a code of another length gives an empty
// string.
QString flag(const QString &code) {
	if (code.size() != 2) return {};
	const char32_t letters[] = {0x1F1E6 + char32_t(code.at(0).toLatin1() - 'A'),
	                            0x1F1E6 + char32_t(code.at(1).toLatin1() - 'A')};
	// The length is passed because the array has no terminating zero.
	return QString::fromUcs4(letters, 2);
}

// A UTC time stamp that many minutes before now; the product is computed in 64 bits.
QString ago(int minutes) {
	return QDateTime::currentDateTimeUtc().addSecs(-60 * qint64(minutes)).toString(Qt::ISODateWithMs);
}

// An attachment in the form replyFrom takes: the bytes travel as base64 text because JSON has no
// binary type, and replyFrom decodes them again.
QJsonObject file(const QString &name, const QString &mime, const QByteArray &bytes) {
	return {{"name", name}, {"mime", mime}, {"base64", QString::fromLatin1(bytes.toBase64())}};
}

// Older conversations, for a second page: who, and what was asked and answered.
const char *const FirstNames[] = {"Olivia", "Noah",  "Mia",   "Ethan",  "Zara",  "Mateus", "Ines",  "Jakub",
                                  "Chloe",  "Arjun", "Freya", "Daniel", "Leila", "Tomas",  "Grace", "Yusuf",
                                  "Elena",  "Oscar", "Nadia", "Hugo",   "Julia", "Kofi",   "Sara",  "Ravi"};
// makeArchive steps through these 18 names by 7 and through the 24 first names by 1, so a full
// name comes back after 72 conversations at the earliest.
const char *const LastNames[] = {"Bennett", "Kowalski", "Dubois", "Andersen", "Rahman", "Costa",
                                 "Novak",   "Hughes",   "Moreau", "Lindberg", "Silva",  "Park",
                                 "Fischer", "Ortega",   "Quinn",  "Haddad",   "Meyer",  "Ito"};
// The site is 0 for the store; makeArchive takes another value as the help center.
struct Exchange {
	const char *question;
	const char *answer;
	int site;
};
// The sites alternate, and the number of entries is even, so in the archive even indexes are store
// conversations and odd ones help center conversations.
const Exchange Exchanges[] = {
    {"Do you offer a student discount?", "Yes, 10% with a valid student e-mail address.", 0},
    {"Where can I download my invoice?", "Under Account → Billing, each invoice has a PDF link.", 1},
    {"Can I return a chair after 30 days?", "Returns are free within 60 days, just book a pick-up.", 0},
    {"How do I add a second user to our plan?", "Settings → Team → Invite, the seat is billed pro rata.", 1},
    {"Is the oak finish in stock?", "It is back in stock from Monday.", 0},
    {"The export to CSV is empty.", "Fixed in today's update, please try once more.", 1},
    {"Do you deliver on weekends?", "Saturday delivery is available in most cities.", 0},
    {"How do I change my billing e-mail?", "You can change it under Billing → Contacts.", 1},
    {"Can I get the desk in white?", "Yes, white is one of the four frame colours.", 0},
    {"Two-factor codes don't arrive.", "We resent them through another provider, should work now.", 1},
    {"Is assembly included?", "Assembly is included for orders over 500.", 0},
    {"Where is the API key?", "Settings → Integrations, then Create key.", 1},
};

struct Place {
	const char *code;
	const char *country;
	const char *city;
	const char *region;
	const char *timezone;
	const char *language;
};
// Six places against twelve exchanges: a given archive question comes from the same place each
// time it recurs.
const Place Places[] = {
    {"GB", "United Kingdom", "Manchester", "England", "Europe/London", "en-GB"},
    {"US", "United States", "Austin", "Texas", "America/Chicago", "en-US"},
    {"FR", "France", "Lyon", "Auvergne-Rhône-Alpes", "Europe/Paris", "fr-FR"},
    {"NL", "Netherlands", "Utrecht", "Utrecht", "Europe/Amsterdam", "nl-NL"},
    {"ES", "Spain", "Valencia", "Valencian Community", "Europe/Madrid", "es-ES"},
    {"SE", "Sweden", "Gothenburg", "Västra Götaland", "Europe/Stockholm", "sv-SE"},
};
// Browser, operating system and device type. Five rows against six places, so their pairing
// repeats only after 30 conversations.
const char *const Browsers[][3] = {{"Chrome 124", "Windows 11", "Desktop"},
                                   {"Safari 17", "iOS 17", "Mobile"},
                                   {"Firefox 125", "Ubuntu", "Desktop"},
                                   {"Chrome 124", "Android 14", "Mobile"},
                                   {"Edge 124", "Windows 10", "Desktop"}};
} // namespace

// Filled by position in braces, so the order of the fields matters: most are strings, and two
// swapped ones would still compile. page and entry are paths with a leading slash, which record
// appends to the website's address.
struct FakeDemoLiveChat::Visitor {
	QString name;
	QString email;
	QString code;
	QString country;
	QString city;
	QString region;
	QString ip;
	QString browser;
	QString os;
	QString device;
	QString language;
	QString timezone;
	QString page;
	QString pageTitle;
	QString entry;
	QString referrer;
	QString mode = QStringLiteral("live_chat");
	int seconds = 0;
};

FakeDemoLiveChat::FakeDemoLiveChat(FakeTovik7Server &server, FakeTovik7Account &account, Timing timing)
    : mLive(server, account), mAccount(account), mTiming(timing) {
	// makeSites has to come first, because makeArchive looks up the agents' names in the
	// availability it stores. The written callback is set last, so nothing done while building can
	// start a visitor's answer.
	makeSites();
	makeConversations();
	makeArchive(46);
	mLive.written = [this](const QString &operation, const QString &conversation, const QJsonObject &body) {
		onWritten(operation, conversation, body);
	};
}

int FakeDemoLiveChat::unread() const {
	int total = 0;
	// A conversation without the key adds 0. Right after construction the sum is 2 + 2 + 1 = 5.
	for (const QJsonValue &entry : mLive.conversations)
		total += entry.toObject().value("unreadCount").toInt();
	return total;
}

int FakeDemoLiveChat::waiting() const {
	int count = 0;
	for (const QJsonValue &entry : mLive.conversations) {
		const QJsonObject conversation = entry.toObject();
		// Waiting means unread and assigned to nobody. The test is for the presence of the
		// assignee_id key, which is why record leaves it out instead of storing null. At the start
		// three conversations qualify.
		count += conversation.value("unreadCount").toInt() > 0 && !conversation.contains("assignee_id");
	}
	return count;
}

void FakeDemoLiveChat::makeSites() {
	const QJsonObject capabilities{
	    {"text", true}, {"attachments", AttachmentTypes}, {"typing", true}, {"readState", true}};
	mLive.sites = {QJsonObject{{"id", Store},
	                           {"name", "Acme Store"},
	                           {"url", "https://shop.acme.example"},
	                           {"capabilities", capabilities}},
	               QJsonObject{{"id", Help},
	                           {"name", "Acme Help Center"},
	                           {"url", "https://help.acme.example"},
	                           {"capabilities", capabilities}}};
	// E-mail for the store's visitors is off; the help center keeps the defaults.
	mLive.preferences = {QJsonObject{{"siteId", Store}, {"push", true}, {"email", false}}};
	// Puts the user at the head of the team, so agentName finds the user's own id there as well.
	// The parameter is a reference to the array, which keeps its length for the loop and lets one
	// lambda serve both teams.
	const auto agents = [this](const auto &team) {
		QJsonArray list{QJsonObject{{"id", mAccount.userId}, {"name", mAccount.name}, {"status", "online"}}};
		for (const Agent &agent : team)
			list.append(
			    QJsonObject{{"id", agent.id}, {"name", QString::fromUtf8(agent.name)}, {"status", agent.status}});
		return list;
	};
	mLive.siteAvailability.insert(
	    Store, QJsonObject{{"online", true}, {"withinHours", true}, {"agents", agents(StoreAgents)}});
	mLive.siteAvailability.insert(Help,
	                              QJsonObject{{"online", true}, {"withinHours", true}, {"agents", agents(HelpAgents)}});
}

// Makes a conversation with no messages, read and unassigned. replyFrom later replaces summary and
// updated_at, so minutesAgo lasts only until the first message is added.
QJsonObject FakeDemoLiveChat::record(const Visitor &visitor, const QString &id, const QString &site,
                                     int minutesAgo) const {
	// Any id other than the store's gets the help center's address, and its name below.
	const QString base =
	    site == Store ? QStringLiteral("https://shop.acme.example") : QStringLiteral("https://help.acme.example");
	QJsonObject context{{"mode", visitor.mode},
	                    {"ipAddress", visitor.ip},
	                    {"country", QJsonObject{{"code", visitor.code},
	                                            {"name", visitor.country},
	                                            {"city", visitor.city},
	                                            {"region", visitor.region},
	                                            {"flag", flag(visitor.code)}}},
	                    {"pageTitle", visitor.pageTitle},
	                    {"website", base},
	                    {"entryPage", base + visitor.entry},
	                    {"pageUrl", base + visitor.page},
	                    {"device", QJsonObject{{"browser", visitor.browser},
	                                           {"os", visitor.os},
	                                           {"type", visitor.device},
	                                           {"versionAccuracy", "Reported by the browser"}}},
	                    {"language", visitor.language},
	                    {"timezone", visitor.timezone},
	                    {"timeBeforeFirstMessageSeconds", visitor.seconds}};
	// A visitor who came directly has no referrerUrl key at all, rather than an empty one; the
	// e-mail address below is treated the same way.
	if (!visitor.referrer.isEmpty()) context.insert("referrerUrl", visitor.referrer);
	QJsonObject conversation{{"id", id},
	                         {"site_id", site},
	                         {"site_name", site == Store ? "Acme Store" : "Acme Help Center"},
	                         {"name", visitor.name},
	                         {"status", "open"},
	                         {"summary", ""},
	                         {"updated_at", ago(minutesAgo)},
	                         {"unread", false},
	                         {"unreadCount", 0},
	                         {"visitorContext", context}};
	if (!visitor.email.isEmpty()) conversation.insert("email", visitor.email);
	return conversation;
}

// Adds a message to a conversation that must already be in mLive.conversations, since its record
// is read and updated here. Call it oldest message first: the last call decides last_message_id,
// updated_at and the summary, whatever minutesAgo says.
void FakeDemoLiveChat::replyFrom(const QString &conversation, const QString &direction, const QString &author,
                                 const QString &text, int minutesAgo, const QJsonArray &attachments, bool privateNote) {
	qsizetype index = -1;
	for (qsizetype i = 0; i < mLive.conversations.size(); ++i)
		if (mLive.conversations.at(i).toObject().value("id").toString() == conversation) index = i;
	QJsonObject record = mLive.conversations.at(index).toObject();
	const QDateTime at = QDateTime::currentDateTimeUtc().addSecs(-60 * qint64(minutesAgo));
	QJsonArray files;
	for (const QJsonValue &entry : attachments) {
		const QJsonObject attachment = entry.toObject();
		// Decoded so that the size is that of the real file, not of its longer base64 text, and so
		// that mLive can serve the bytes.
		const QByteArray bytes = QByteArray::fromBase64(attachment.value("base64").toString().toLatin1());
		files.append(QJsonObject{{"name", attachment.value("name")},
		                         {"mime", attachment.value("mime")},
		                         {"size", bytes.size()},
		                         {"data_url", mLive.serve(bytes, attachment.value("mime").toString())}});
	}
	// Ids start at 5001 and rise in the order of the calls across all conversations, so they do
	// not follow the message times between two conversations.
	QJsonObject message{{"id", ++mSerial + 5000},
	                    {"conversation_id", conversation},
	                    {"direction", direction},
	                    {"private", privateNote},
	                    {"content", text},
	                    {"created_at", at.toSecsSinceEpoch()},
	                    {"createdAt", at.toString(Qt::ISODateWithMs)},
	                    {"sender", QJsonObject{{"name", author}}}};
	// A visitor's message repeats the context of its conversation. A public reply is marked as
	// read by the visitor; a private note gets no delivery status, because the visitor never
	// receives it.
	if (direction == u"incoming")
		message.insert("content_attributes", QJsonObject{{"visitorContext", record.value("visitorContext")}});
	else if (!privateNote)
		message.insert("deliveryStatus", "read");
	if (!files.isEmpty()) message.insert("attachments", files);
	mLive.messages[conversation].append(message);
	record.insert("last_message_id", message.value("id"));
	record.insert("updated_at", at.toString(Qt::ISODateWithMs));
	// A private note moves the conversation's time and last message but not its summary. In the
	// first conversation below, the note written 4 minutes ago leaves the visitor's question from
	// 5 minutes ago as the summary until her next message.
	if (!privateNote) record.insert("summary", text);
	// record is a copy, so the changes take effect only when it is put back.
	mLive.conversations[index] = record;
}

void FakeDemoLiveChat::makeConversations() {
	const QString self = mAccount.name;
	const auto add = [this](const Visitor &visitor, const QString &id, const QString &site, int minutesAgo) {
		mLive.conversations.append(record(visitor, id, site, minutesAgo));
	};
	// Changes one key of a conversation by id: it copies the object out of the array, edits it and
	// stores it back. An undefined value removes the key, and an unknown id changes nothing.
	const auto set = [this](const QString &id, const QString &key, const QJsonValue &value) {
		for (qsizetype i = 0; i < mLive.conversations.size(); ++i) {
			QJsonObject conversation = mLive.conversations.at(i).toObject();
			if (conversation.value("id").toString() != id) continue;
			if (value.isUndefined())
				conversation.remove(key);
			else
				conversation.insert(key, value);
			mLive.conversations[i] = conversation;
		}
	};
	// replyFrom leaves the unread state alone, so it is set by hand here, flag and count together.
	// The count should equal the visitor's messages that nobody has answered publicly.
	const auto waitingFor = [&set](const QString &id, int unread) {
		set(id, "unread", true);
		set(id, "unreadCount", unread);
	};

	// Waiting: a visitor at the checkout.
	const QString sofia = "5e7a0c11-2f4b-4d6e-8a10-000000000001";
	add({"Sofia Martins", "sofia.martins@example.com", "PT", "Portugal", "Lisbon", "Lisbon", "203.0.113.24",
	     "Chrome 124", "macOS 14", "Desktop", "pt-PT", "Europe/Lisbon", "/checkout", "Checkout · Acme Store",
	     "/desks/standing-desk-pro", "https://www.example.org/reviews/best-standing-desks", "live_chat", 312},
	    sofia, Store, 3);
	replyFrom(sofia, "incoming", "Sofia Martins", "Hi! Do you ship the Standing Desk Pro to Portugal?", 5);
	replyFrom(sofia, "outgoing", "Omar Haddad",
	          "She asked about this desk by e-mail yesterday. It ships from our Porto warehouse.", 4, {}, true);
	replyFrom(sofia, "incoming", "Sofia Martins", "And would it arrive before the 20th? It's a birthday present.", 3);
	waitingFor(sofia, 2);
	// Written in turn after the user's first and second reply; from the third on, answer falls
	// back to its general thanks.
	mAnswers.insert(sofia, {"That's great news, thank you! Can I pay by bank transfer?",
	                        "Perfect, I'll place the order tonight. Thanks for your help!"});

	// Waiting: an invoice to correct, with the invoice attached.
	const QString liam = "5e7a0c11-2f4b-4d6e-8a10-000000000002";
	add({"Liam O'Connor", "liam@oconnor-design.example", "IE", "Ireland", "Dublin", "Leinster", "198.51.100.17",
	     "Firefox 125", "Windows 11", "Desktop", "en-IE", "Europe/Dublin", "/billing/invoices",
	     "Invoices · Acme Help Center", "/articles/update-billing-details", "", "live_chat", 95},
	    liam, Help, 9);
	// The attached PDF shows VAT number IE 1234567T, the old one, which differs from the number
	// the visitor gives in the next message.
	replyFrom(liam, "incoming", "Liam O'Connor", "Hello, my last invoice still shows our old VAT number.", 11,
	          {file("invoice-2024-0412.pdf", "application/pdf", invoice())});
	replyFrom(liam, "incoming", "Liam O'Connor", "Could you send a corrected copy? It's IE 6388047V.", 9);
	waitingFor(liam, 2);
	mAnswers.insert(liam, {"Thanks, the new one looks right.", "Have a good day!"});

	// Waiting: an offline message from an anonymous visitor.
	const QString anonymous = "5e7a0c11-2f4b-4d6e-8a10-000000000003";
	// No e-mail address, so the record has no email key, and the mode is offline_message instead
	// of live_chat.
	add({"Website visitor", "", "CA", "Canada", "Toronto", "Ontario", "192.0.2.58", "Edge 124", "Windows 10", "Desktop",
	     "en-CA", "America/Toronto", "/contact", "Contact us · Acme Store", "/", "", "offline_message", 48},
	    anonymous, Store, 25);
	replyFrom(anonymous, "incoming", "Website visitor",
	          "Are you open on Saturdays? I'd like to try the desks in person.", 25);
	waitingFor(anonymous, 1);
	// One prepared line: the user's second reply already gets a general answer.
	mAnswers.insert(anonymous, {"Great, see you Saturday morning then."});

	// The user's own: a photo sent, a teammate's private note, read receipts.
	const QString hannah = "5e7a0c11-2f4b-4d6e-8a10-000000000004";
	add({"Hannah Schmidt", "hannah.schmidt@example.de", "DE", "Germany", "Berlin", "Berlin", "203.0.113.77",
	     "Safari 17", "iOS 17", "Mobile", "de-DE", "Europe/Berlin", "/chairs/ergo-mesh", "Ergo Mesh chair · Acme Store",
	     "/chairs", "https://www.example.net/search?q=ergonomic+chair", "live_chat", 140},
	    hannah, Store, 40);
	replyFrom(hannah, "incoming", "Hannah Schmidt", "Hi, is the Ergo Mesh chair available in grey?", 70);
	replyFrom(hannah, "outgoing", "Omar Haddad",
	          "Hannah ordered two desks last month, so the loyalty discount applies.", 66, {}, true);
	replyFrom(hannah, "outgoing", self, "Hi Hannah! Yes, here it is in grey:", 62,
	          {file("ergo-mesh-grey.png", "image/png", picture(Chair))});
	replyFrom(hannah, "incoming", "Hannah Schmidt", "Lovely, thank you. How long is delivery to Berlin?", 45);
	replyFrom(hannah, "outgoing", self, "Usually 3–5 working days, and you get 10% off as a returning customer.", 40);
	set(hannah, "assignee_id", mAccount.userId);
	mAnswers.insert(hannah, {"Wonderful, I'll order it now.", "Thanks again!"});

	// A teammate's: a password reset.
	const QString kenji = "5e7a0c11-2f4b-4d6e-8a10-000000000005";
	// Assigned below to id 3, the help center teammate who also signs the reply. Author and
	// assignee are set separately, so they have to be kept matching by hand.
	add({"Kenji Watanabe", "kenji.w@example.jp", "JP", "Japan", "Osaka", "Osaka", "198.51.100.203", "Chrome 124",
	     "Android 14", "Mobile", "ja-JP", "Asia/Tokyo", "/articles/reset-password", "Reset your password · Help Center",
	     "/login", "", "live_chat", 30},
	    kenji, Help, 62);
	replyFrom(kenji, "incoming", "Kenji Watanabe", "How do I reset my password? The link in the e-mail has expired.",
	          70);
	replyFrom(kenji, "outgoing", "Lena Vogel", "I've sent you a new link, it's valid for 24 hours.", 62);
	set(kenji, "assignee_id", 3);

	// A teammate's: a visitor's screenshot of an error at checkout.
	const QString emma = "5e7a0c11-2f4b-4d6e-8a10-000000000006";
	add({"Emma Johansson", "emma.johansson@example.se", "SE", "Sweden", "Malmö", "Skåne", "203.0.113.140",
	     "Firefox 125", "Ubuntu", "Desktop", "sv-SE", "Europe/Stockholm", "/checkout/payment", "Payment · Acme Store",
	     "/desks", "", "live_chat", 610},
	    emma, Store, 118);
	replyFrom(emma, "incoming", "Emma Johansson", "Here's the error I see when I pay.", 125,
	          {file("checkout-error.png", "image/png", picture(Screenshot))});
	replyFrom(emma, "outgoing", "Samuel Okafor", "Thanks, that's fixed now. Could you try once more?", 118);
	set(emma, "assignee_id", 8);

	// Resolved.
	const QString amara = "5e7a0c11-2f4b-4d6e-8a10-000000000007";
	// An assigned conversation with unreadCount 0, so neither unread() nor waiting() counts it. No
	// answers are prepared either; a reply here gets general thanks from the start.
	add({"Amara Nwosu", "amara@nwosu.example", "NG", "Nigeria", "Lagos", "Lagos", "192.0.2.211", "Chrome 124",
	     "Windows 11", "Desktop", "en-NG", "Africa/Lagos", "/account/orders", "Your orders · Acme Store", "/", "",
	     "live_chat", 75},
	    amara, Store, 190);
	replyFrom(amara, "incoming", "Amara Nwosu", "Can I change the delivery address of order #4471?", 200);
	replyFrom(amara, "outgoing", "Maya Chen", "Done, it now goes to your office address.", 195);
	replyFrom(amara, "incoming", "Amara Nwosu", "Thank you!", 190);
	set(amara, "assignee_id", 1);
	set(amara, "status", "resolved");

	const QString lucas = "5e7a0c11-2f4b-4d6e-8a10-000000000008";
	add({"Lucas Ferreira", "lucas.ferreira@example.com.br", "BR", "Brazil", "São Paulo", "São Paulo", "198.51.100.66",
	     "Safari 17", "macOS 14", "Desktop", "pt-BR", "America/Sao_Paulo", "/articles/app-logout",
	     "The app logs me out · Help Center", "/", "", "live_chat", 20},
	    lucas, Help, 1440);
	replyFrom(lucas, "incoming", "Lucas Ferreira", "The desktop app keeps logging me out.", 1460);
	replyFrom(lucas, "outgoing", self, "Please update to version 3.2, that fixes it.", 1450,
	          {file("update-3.2.png", "image/png", picture(Desk))});
	replyFrom(lucas, "incoming", "Lucas Ferreira", "Updated, it works now. Thanks!", 1440);
	set(lucas, "assignee_id", mAccount.userId);
	set(lucas, "status", "resolved");
}

// Generates count conversations by cycling through the tables above at different lengths.
// Everything follows from the index, so apart from the times each run builds the same archive.
void FakeDemoLiveChat::makeArchive(int count) {
	// A JSON number is read as a double; the id is converted once so it can be compared and stored
	// as an integer.
	const qint64 self = qint64(mAccount.userId.toDouble());
	const qint64 assignees[] = {1, 2, self, 8, 11, 12, 3, self};
	for (int i = 0; i < count; ++i) {
		const Exchange &exchange = Exchanges[i % std::size(Exchanges)];
		const Place &place = Places[i % std::size(Places)];
		const auto *browser = Browsers[i % std::size(Browsers)];
		const QString first = QString::fromUtf8(FirstNames[i % std::size(FirstNames)]);
		const QString last = QString::fromUtf8(LastNames[(i * 7) % std::size(LastNames)]);
		const QString site = exchange.site == 0 ? Store : Help;
		// The number is padded with zeros to 12 digits: index 0 ends in 000000000100. Starting at
		// 100 keeps clear of the hand-written ids, which end in 1 to 8.
		const QString id = QString("5e7a0c11-2f4b-4d6e-8a10-%1").arg(100 + i, 12, 10, QChar('0'));
		// Spaced 431 minutes apart, newest first: index 0 is 5 hours old, index 45 is 300 + 45 *
		// 431 = 19695 minutes, nearly 14 days.
		const int minutes = 300 + i * 431;
		// In the arithmetic below, * and % bind before +. The last part of the address is 10 + (i
		// * 5) % 240, so index 45 gets 235, and it repeats after 48 conversations. The seconds
		// stay between 30 and 629: index 40 gives 30 + 680 % 600 = 110.
		Visitor visitor{first + ' ' + last,
		                first.toLower() + '.' + last.toLower() + "@example.com",
		                place.code,
		                place.country,
		                QString::fromUtf8(place.city),
		                QString::fromUtf8(place.region),
		                QString("203.0.113.%1").arg(10 + i * 5 % 240),
		                browser[0],
		                browser[1],
		                browser[2],
		                place.language,
		                place.timezone,
		                site == Store ? "/desks" : "/articles",
		                site == Store ? "Desks · Acme Store" : "Articles · Help Center",
		                "/",
		                "",
		                "live_chat",
		                30 + i * 17 % 600};
		// Has to precede replyFrom, which looks the conversation up by its id.
		mLive.conversations.append(record(visitor, id, site, minutes));
		replyFrom(id, "incoming", visitor.name, QString::fromUtf8(exchange.question), minutes + 6);
		qint64 assignee = assignees[i % std::size(assignees)];
		const bool help = site == Help;
		// Every assignee answers the website's visitors.
		if (assignee == 2 || assignee == 8) assignee = help ? 11 : assignee;
		// Ids 1 and the user's own pass both conditions unchanged. Index 1 is a help center
		// conversation with assignee 2, which becomes 11 above and stays 11 here; index 4 is a
		// store conversation with assignee 11, which becomes 2.
		if (assignee == 3 || assignee == 11 || assignee == 12) assignee = help ? assignee : 2;
		replyFrom(id, "outgoing", agentName(assignee, site), QString::fromUtf8(exchange.answer), minutes);
		for (qsizetype j = 0; j < mLive.conversations.size(); ++j) {
			QJsonObject conversation = mLive.conversations.at(j).toObject();
			if (conversation.value("id").toString() != id) continue;
			conversation.insert("assignee_id", assignee);
			// Every fifth conversation stays open: 10 of the 46. They have an assignee and nothing
			// unread, so they do not add to waiting().
			conversation.insert("status", i % 5 == 0 ? "open" : "resolved");
			mLive.conversations[j] = conversation;
		}
	}
}

QString FakeDemoLiveChat::agentName(qint64 id, const QString &site) const {
	// Searches only the team of that website; an id that is not in it gives the user's own name.
	for (const QJsonValue &agent : mLive.siteAvailability.value(site).value("agents").toArray())
		if (qint64(agent.toObject().value("id").toDouble()) == id) return agent.toObject().value("name").toString();
	return mAccount.name;
}

// The visitor reads the user's reply, then types, then answers; of several replies in a row only
// the last is answered. A conversation handed to a teammate gets their note.
void FakeDemoLiveChat::onWritten(const QString &operation, const QString &conversation, const QJsonObject &body) {
	if (operation == u"send") {
		// The timers below keep this number and do nothing if it is no longer the current one.
		// With the default timing, replies at 0 s and 4 s show typing at 2.5 s, skip the answer
		// due at 9 s and bring a single answer at 13 s.
		const int turn = ++mTurns[conversation];
		// Not tied to the turn: the visitor reads each reply, including those that get no answer.
		QTimer::singleShot(mTiming.readAfterMs, this, [this, conversation] { mLive.visitorReads(conversation); });
		QTimer::singleShot(mTiming.typingAfterMs, this, [this, conversation, turn] {
			if (mTurns.value(conversation) != turn) return;
			// Noted before the typing is announced, so that a later fetch compares as not older
			// than it in answerOnceShown.
			mTypingSince.insert(conversation, QDateTime::currentMSecsSinceEpoch());
			// By default 9000 - 2500 + 3000 = 9500 ms, which reaches 3 s past the due answer, so
			// the typing does not lapse just before it.
			mLive.visitorTypes(conversation, mTiming.answerAfterMs - mTiming.typingAfterMs + 3000);
		});
		QTimer::singleShot(mTiming.answerAfterMs, this, [this, conversation, turn] {
			// The waiting time starts when this timer fires, not at the user's reply, so the limit
			// in answerOnceShown comes on top of answerAfterMs.
			answerOnceShown(conversation, turn, QDateTime::currentMSecsSinceEpoch());
		});
		return;
	}
	// Other operations need no reaction, and an assignment to null takes the conversation from
	// everybody, so there is no teammate to write a note.
	if (operation != u"assign" || body.value("actorId").isNull()) return;
	const qint64 actor = qint64(body.value("actorId").toDouble());
	// The user took the conversation personally.
	if (actor == qint64(mAccount.userId.toDouble())) return;
	const QString site = mLive.conversation(conversation).value("site_id").toString();
	const QString teammate = agentName(actor, site);
	QTimer::singleShot(mTiming.noteAfterMs, this, [this, conversation, teammate] {
		mLive.note(conversation, teammate, "Thanks, I'll take it from here.");
	});
}

// Answers at once or checks again every 250 ms, passing the same waitingSince along so that the
// limit is measured over the whole wait.
void FakeDemoLiveChat::answerOnceShown(const QString &conversation, int turn, qint64 waitingSince) {
	// Checked in each round, so a newer reply from the user also ends the repeated waiting.
	if (mTurns.value(conversation) != turn) return;
	const qint64 now = QDateTime::currentMSecsSinceEpoch();
	// The typing must have been shown since this spell of it began; a fetch from an earlier spell
	// does not count. The default of -1 is below any start time, so a conversation never fetched
	// is not shown.
	const bool shown = mLive.typingShown.value(conversation, -1) >= mTypingSince.value(conversation);
	// Without answerOnceTypingShown the first call answers. With it, the wait ends once the typing
	// was seen, or after 60 s, so a page that never fetches cannot hold the answer back forever.
	if (!mTiming.answerOnceTypingShown || shown || now - waitingSince >= 60000) {
		answer(conversation, turn);
		return;
	}
	// Renewed for 5 s in every 250 ms round, so the typing stays on while waiting.
	mLive.visitorTypes(conversation, 5000);
	QTimer::singleShot(250, this,
	                   [this, conversation, turn, waitingSince] { answerOnceShown(conversation, turn, waitingSince); });
}

void FakeDemoLiveChat::answer(const QString &conversation, int turn) {
	if (mTurns.value(conversation) != turn) return;
	const QStringList lines = mAnswers.value(conversation);
	// Counts the answers given, not the user's replies: a burst of three replies uses up one
	// prepared line.
	const int given = mAnswered[conversation]++;
	// With two prepared lines, answers 0 and 1 are those lines, answer 2 is "Thanks, that helps!"
	// and answer 3 the other phrase, and so on in alternation.
	const QString text = given < lines.size() ? lines.at(given)
	                     : given % 2 == 0     ? QStringLiteral("Thanks, that helps!")
	                                          : QStringLiteral("Great, thank you for the quick answer.");
	mLive.visitorWrites(conversation, text);
	mLive.visitorReads(conversation);
}

// A picture as a visitor or an agent would send one: a grey chair, a page with an error, a
// desk; plain shapes in PNG.
QByteArray FakeDemoLiveChat::picture(int kind) {
	QImage image(480, 360, QImage::Format_RGB32);
	// A new QImage holds undefined pixels, so the background has to be filled before drawing.
	image.fill(QColor("#F3F5F9"));
	{
		// The painter lives in a block of its own, so its destructor finishes the drawing before
		// the image is saved.
		QPainter painter(&image);
		painter.setRenderHint(QPainter::Antialiasing);
		// Without a pen the shapes are plain fills with no outline.
		painter.setPen(Qt::NoPen);
		if (kind == Chair) {
			painter.setBrush(QColor("#7A8494"));
			painter.drawRoundedRect(QRectF(170, 40, 140, 150), 30, 30);
			painter.drawRoundedRect(QRectF(150, 190, 180, 40), 16, 16);
			painter.setBrush(QColor("#2F3540"));
			painter.drawRect(QRectF(232, 230, 16, 70));
			painter.drawRoundedRect(QRectF(160, 296, 160, 12), 6, 6);
		} else if (kind == Screenshot) {
			painter.setBrush(Qt::white);
			painter.drawRoundedRect(QRectF(40, 30, 400, 300), 12, 12);
			painter.setBrush(QColor("#D6DEFA"));
			// Text lines that get shorter: 340, 290, 240 and 190 wide. The last ends at y = 208,
			// above the error box at 240.
			for (int row = 0; row < 4; ++row)
				painter.drawRoundedRect(QRectF(70, 70 + row * 40, 340 - row * 50, 18), 6, 6);
			painter.setBrush(QColor("#FFE3E7"));
			painter.drawRoundedRect(QRectF(70, 240, 340, 56), 8, 8);
			painter.setBrush(QColor("#C8354F"));
			painter.drawEllipse(QRectF(86, 254, 28, 28));
		} else {
			painter.setBrush(QColor("#C89B6D"));
			painter.drawRoundedRect(QRectF(60, 120, 360, 26), 8, 8);
			painter.setBrush(QColor("#3B4252"));
			painter.drawRect(QRectF(90, 146, 14, 150));
			painter.drawRect(QRectF(376, 146, 14, 150));
			painter.setBrush(QColor("#4053C8"));
			painter.drawRoundedRect(QRectF(180, 50, 120, 70), 6, 6);
		}
	}
	QByteArray png;
	// The buffer writes into png directly and does not own it, so png is declared first and
	// outlives it.
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	// The format is named because a buffer has no file extension to tell it from.
	image.save(&buffer, "PNG");
	return png;
}

// A one-page invoice as a PDF of its own, with its cross-reference table.
QByteArray FakeDemoLiveChat::invoice() {
	// PDF page commands: Td moves relative to the start of the previous line and Tj draws the text
	// in parentheses. The baselines are therefore at 760, 720, 696 and 672 points from the bottom.
	// A parenthesis or backslash inside a text would need a backslash before it.
	const QByteArray text = "BT /F1 22 Tf 72 760 Td (Acme Help Center) Tj /F1 14 Tf 0 -40 Td (Invoice 2024-0412) Tj "
	                        "0 -24 Td (VAT number: IE 1234567T) Tj 0 -24 Td (Total: 1,240.00 EUR) Tj ET";
	return FakeDemoMedia::onePagePdf(text);
}

} // namespace orvelle::test
