/*
 * Answers the template operations of the fake service from a list in memory: listing with search
 * and pages, reading one, creating, changing and deleting. The constructor hooks two routes into
 * the server, one for the library path and one for a single template below it, and both go through
 * the account's authorization before a handler is picked by method. Every write passes through
 * once(), which keeps the reply under its request id, so a repeated request gets the same reply
 * without changing the library twice. Changes and deletions must also name the template's current
 * revision, which each change raises.
 */
#include "FakeMessageTemplates.h"

#include <QUrl>

namespace orvelle::test {

namespace {
constexpr int DefaultLimit = 50;
// A larger "limit" is refused with 400, not cut down to this.
constexpr int MaxLimit = 100;
// Both sizes count UTF-8 bytes, not characters: a title of 128 "é" is 256 bytes and too long.
constexpr int TitleBytes = 255;
constexpr int ContentBytes = 10000;
// Counted in UTF-16 units, with the ellipsis included.
constexpr int PreviewLength = 90;

FakeReply refused(int status, const QString &code, const QString &message) {
	return FakeReply::json(
	    status, QJsonObject{{"success", false}, {"error", QJsonObject{{"code", code}, {"message", message}}}});
}

FakeReply methodNotAllowed() {
	return refused(405, "method_not_allowed", "This operation does not take that method.");
}

FakeReply unknownOperation() {
	return refused(400, "unknown_operation", "The templates service has no such operation.");
}

// A whole number of at least 1 from the query, the fallback when absent; 0 when malformed.
int positive(const QUrlQuery &query, const QString &key, int fallback) {
	// Absent and malformed must stay apart: no "limit" gives the fallback, while "limit=",
	// "limit=0" and "limit=abc" give 0, which list() refuses.
	if (!query.hasQueryItem(key)) return fallback;
	bool ok = false;
	const int value = query.queryItemValue(key).toInt(&ok);
	return ok && value >= 1 ? value : 0;
}

// "values" with a title and a content the service keeps, or why not.
QString invalidValues(const QJsonObject &body) {
	// A missing "values", or one that is no object, becomes an empty object and fails the string
	// check below.
	const QJsonObject values = body.value("values").toObject();
	if (!values.value("title").isString() || !values.value("content").isString())
		return QStringLiteral("A template needs a title and a message.");
	// The title is measured trimmed and the content as sent, because create() and update() store
	// them that way.
	const QString title = values.value("title").toString().trimmed();
	const QString content = values.value("content").toString();
	if (title.isEmpty() || content.trimmed().isEmpty())
		return QStringLiteral("A template needs a title and a message.");
	if (title.toUtf8().size() > TitleBytes || content.toUtf8().size() > ContentBytes)
		return QStringLiteral("The title or message is too long.");
	// An empty string means valid; the callers test for that.
	return {};
}
} // namespace

FakeMessageTemplates::FakeMessageTemplates(FakeTovik7Server &server, FakeTovik7Account &account,
                                           QList<Template> initial)
    : library(std::move(initial)) {
	// New ids start above the highest initial one: with ids 3 and 7, mNextId becomes at least 8.
	for (const Template &entry : std::as_const(library))
		mNextId = qMax(mNextId, entry.id + 1);
	// The handlers capture this, so the object must live as long as the server may call these
	// routes.
	server.on("*", FakeTovik7Account::apiPath(path()), account.authorized([this](const FakeRequest &request) {
		if (request.method == "GET") return list(request);
		if (request.method == "POST") return create(request);
		return methodNotAllowed();
	}));
	const QString item = FakeTovik7Account::apiPath(path() + '/');
	server.on("*", item + '*', account.authorized([this, item](const FakeRequest &request) {
		// One template is one segment below the library: a trailing "/" or a deeper path is no
		// operation of the service, and never a template that is gone.
		const QString id = request.path.mid(item.size());
		// Checked before the method, so a DELETE on "7/x" answers 400, not 405.
		if (id.isEmpty() || id.contains('/')) return unknownOperation();
		if (request.method == "GET") return one(request);
		if (request.method == "PATCH") return update(request);
		if (request.method == "DELETE") return remove(request);
		return methodNotAllowed();
	}));
}

QString FakeMessageTemplates::path() {
	return QStringLiteral("mobile/messaging/templates");
}

QList<FakeMessageTemplates::Template> FakeMessageTemplates::demoLibrary() {
	static const char *const Library[][2] = {
	    {"Greeting", "Hi, thanks for reaching out! How can we help you today?"},
	    {"Appointment reminder", "A reminder of your appointment tomorrow at 10:00. Reply YES to confirm, or call us "
	                             "to find another time."},
	    {"Running late", "Sorry, I'm running about 10 minutes late. I'll be with you shortly."},
	    {"Quote sent", "I've just sent the quote to your e-mail. Let me know if you have any questions."},
	    {"Opening hours", "We're open Monday to Friday from 8:30 to 17:30, and on Saturday from 9:00 to 13:00."},
	    {"Call me back", "I tried to reach you by phone. Please call me back when it suits you."},
	    {"Thank you", "Thank you for your business! We look forward to working with you again."},
	    {"Out of office", "I'm out of the office today and will reply tomorrow morning. For anything urgent, please "
	                      "call the front desk."},
	};
	QList<Template> list;
	// Raised before each use, so the templates get ids 1 to 8 in table order.
	qint64 id = 0;
	for (const auto &[title, content] : Library)
		list << Template{++id, 1, QString::fromUtf8(title), QString::fromUtf8(content)};
	return list;
}

// The id goes out as a number but the revision as a string, the form update() and remove() compare
// with.
QJsonObject FakeMessageTemplates::record(const Template &entry) {
	return {{"id", entry.id},
	        {"revision", QString::number(entry.revision)},
	        {"title", entry.title},
	        {"content", entry.content}};
}

QJsonObject FakeMessageTemplates::row(const Template &entry) {
	// Line breaks and runs of spaces become single spaces, so the preview is one line.
	const QString flat = entry.content.simplified();
	// 90 characters stay whole; 91 become the first 89 and an ellipsis, 90 again.
	return {{"id", entry.id},
	        {"revision", QString::number(entry.revision)},
	        {"title", entry.title},
	        {"preview", flat.size() > PreviewLength ? flat.left(PreviewLength - 1) + QChar(0x2026) : flat}};
}

FakeReply FakeMessageTemplates::list(const FakeRequest &request) const {
	const int page = positive(request.query, "page", 1);
	const int limit = positive(request.query, "limit", DefaultLimit);
	if (page == 0 || limit == 0 || limit > MaxLimit)
		return refused(400, "invalid_request", "Ask for a page from 1 and at most 100 templates.");
	// Decoded fully so that "%20" matches a space; a search of spaces alone shows the whole
	// library.
	const QString search = request.query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
	// Matches are gathered before paging, so that "total" counts them all and not just this page.
	QList<Template> found;
	for (const Template &entry : library)
		if (search.isEmpty() || entry.title.contains(search, Qt::CaseInsensitive) ||
		    entry.content.contains(search, Qt::CaseInsensitive))
			found << entry;
	QJsonArray rows;
	// Page 3 with limit 50 starts at index 100; a page past the end has no rows but still the
	// total. Widening before the multiplication keeps a huge page number from overflowing int.
	for (qsizetype i = qsizetype(page - 1) * limit; i < found.size() && rows.size() < limit; ++i)
		rows << row(found.at(i));
	return FakeReply::envelope(QJsonObject{
	    {"templates", rows},
	    {"permissions", QJsonObject{{"can_create", canCreate}, {"can_update", canUpdate}, {"can_delete", canDelete}}},
	    {"pagination", QJsonObject{{"page", page}, {"limit", limit}, {"total", found.size()}}}});
}

qsizetype FakeMessageTemplates::indexOf(const FakeRequest &request) const {
	// Ids are compared as text, so "07" or "abc" finds nothing.
	const QString id = QUrl::fromPercentEncoding(request.path.section('/', -1).toUtf8());
	for (qsizetype i = 0; i < library.size(); ++i)
		if (QString::number(library.at(i).id) == id) return i;
	return -1;
}

FakeReply FakeMessageTemplates::one(const FakeRequest &request) const {
	const qsizetype index = indexOf(request);
	if (index < 0) return refused(404, "template_not_found", "That template no longer exists.");
	return FakeReply::envelope(QJsonObject{{"template", record(library.at(index))}});
}

FakeReply FakeMessageTemplates::once(const FakeRequest &request,
                                     const std::function<FakeReply(const QJsonObject &body)> &change) {
	const QJsonObject body = request.json();
	const QString requestId = body.value("requestId").toString();
	if (requestId.isEmpty()) return refused(400, "invalid_request", "A change needs its request id.");
	// The raw body counts: the same fields in another order are another change.
	const QByteArray identity = request.method + ' ' + request.path.toUtf8() + ' ' + request.body;
	// Looked up before the change runs; otherwise a repeated create would add a second template,
	// and a repeated update would fail on the revision it raised itself.
	if (const auto it = mAnswered.constFind(requestId); it != mAnswered.cend())
		return it->first == identity ? it->second
		                             : refused(409, "request_conflict", "That request id came with another change.");
	const FakeReply reply = change(body);
	// Refusals are kept too: after a 409 or 422, a new attempt needs a new request id.
	mAnswered.insert(requestId, {identity, reply});
	return reply;
}

FakeReply FakeMessageTemplates::create(const FakeRequest &request) {
	return once(request, [this](const QJsonObject &body) {
		if (!canCreate) return refused(403, "templates_access_denied", "This account may not create templates.");
		if (const QString invalid = invalidValues(body); !invalid.isEmpty())
			return refused(422, "invalid_template_value", invalid);
		const QJsonObject values = body.value("values").toObject();
		// New templates go to the front, so they are listed first and library.first() below is the
		// one just made.
		library.prepend(
		    Template{mNextId++, 1, values.value("title").toString().trimmed(), values.value("content").toString()});
		return FakeReply::envelope(QJsonObject{{"template", record(library.first())}});
	});
}

FakeReply FakeMessageTemplates::update(const FakeRequest &request) {
	return once(request, [this, &request](const QJsonObject &body) {
		if (!canUpdate) return refused(403, "templates_access_denied", "This account may not change templates.");
		const qsizetype index = indexOf(request);
		if (index < 0) return refused(404, "template_not_found", "That template no longer exists.");
		Template *entry = &library[index];
		// Compared before the values are checked, so a stale change with a bad title answers 409,
		// not 422. A revision that is missing or sent as a number reads as empty and is refused as
		// well.
		if (body.value("revision").toString().trimmed() != QString::number(entry->revision))
			return refused(409, "template_changed", "The template changed since it was loaded.");
		if (const QString invalid = invalidValues(body); !invalid.isEmpty())
			return refused(422, "invalid_template_value", invalid);
		const QJsonObject values = body.value("values").toObject();
		// Reached only after every check, so a refused change leaves the template as it was. Title
		// and content are both replaced.
		entry->title = values.value("title").toString().trimmed();
		entry->content = values.value("content").toString();
		// From here on, changes and deletions naming the former revision are refused.
		++entry->revision;
		return FakeReply::envelope(QJsonObject{{"template", record(*entry)}});
	});
}

FakeReply FakeMessageTemplates::remove(const FakeRequest &request) {
	return once(request, [this, &request](const QJsonObject &body) {
		if (!canDelete) return refused(403, "templates_access_denied", "This account may not delete templates.");
		const qsizetype index = indexOf(request);
		if (index < 0) return refused(404, "template_not_found", "That template no longer exists.");
		if (body.value("revision").toString().trimmed() != QString::number(library.at(index).revision))
			return refused(409, "template_changed", "The template changed since it was loaded.");
		// mNextId is not lowered, so create() does not hand out this id again.
		const qint64 id = library.takeAt(index).id;
		return FakeReply::envelope(QJsonObject{{"id", id}});
	});
}

} // namespace orvelle::test
