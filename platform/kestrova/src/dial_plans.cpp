// The library's table of numbering plans, one row per country, ordered by country name. Countries
// of the North American Numbering Plan share "1"; a few others share a code with a larger
// neighbour (see Owners).
#include "kestrova/dial_plan.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {
// One plan as plain literals, so the table can be constexpr. A part a country lacks is written ""
// and not a null pointer, because all() builds a std::string from each of these pointers.
struct Row {
	const char *country;
	// Upper case: byIso() raises its argument before comparing, and getFlag() takes letters A to Z
	// only.
	const char *iso;
	// Digits without a "+": byCcc() strips that sign from its argument before comparing.
	const char *ccc;
	// Handed out by the getter only; formatPhoneNumber() does not measure numbers against it.
	int nationalNumberLength;
	// Serves both ways in formatPhoneNumber(): recognised at the front of a dialled number, and
	// written in place of "+" when the caller asks for that.
	const char *internationalCallPrefix;
	// Dropped from a national number before the country code goes in front; "" means there is
	// nothing to drop.
	const char *trunkPrefix;
};

// North American Numbering Plan: ten digits, "011" out, "1" in front of national numbers.
#define NANP(country, iso)                                                                                             \
	{ country, iso, "1", 10, "011", "1" }

// all() keeps this order, and byCcc() takes the first row that has a code. A code put on a second
// row therefore needs an entry in Owners, unless the first of its rows is the one to be found.
constexpr Row Rows[] = {
    {"Afghanistan", "AF", "93", 9, "00", "0"},
    {"Albania", "AL", "355", 9, "00", "0"},
    {"Algeria", "DZ", "213", 9, "00", "0"},
    NANP("American Samoa", "AS"),
    {"Andorra", "AD", "376", 6, "00", ""},
    {"Angola", "AO", "244", 9, "00", "0"},
    NANP("Anguilla", "AI"),
    NANP("Antigua and Barbuda", "AG"),
    {"Argentina", "AR", "54", 10, "00", "0"},
    {"Armenia", "AM", "374", 8, "00", "0"},
    {"Aruba", "AW", "297", 7, "00", ""},
    {"Australia", "AU", "61", 9, "0011", "0"},
    {"Austria", "AT", "43", 10, "00", "0"},
    {"Azerbaijan", "AZ", "994", 9, "00", "0"},
    NANP("Bahamas", "BS"),
    {"Bahrain", "BH", "973", 8, "00", ""},
    {"Bangladesh", "BD", "880", 10, "00", "0"},
    NANP("Barbados", "BB"),
    {"Belarus", "BY", "375", 9, "810", "8"},
    {"Belgium", "BE", "32", 9, "00", "0"},
    {"Belize", "BZ", "501", 7, "00", ""},
    {"Benin", "BJ", "229", 8, "00", ""},
    NANP("Bermuda", "BM"),
    {"Bhutan", "BT", "975", 8, "00", ""},
    {"Bolivia", "BO", "591", 8, "00", "0"},
    {"Bosnia and Herzegovina", "BA", "387", 8, "00", "0"},
    {"Botswana", "BW", "267", 8, "00", ""},
    {"Brazil", "BR", "55", 11, "00", "0"},
    NANP("British Virgin Islands", "VG"),
    {"Brunei", "BN", "673", 7, "00", ""},
    {"Bulgaria", "BG", "359", 9, "00", "0"},
    {"Burkina Faso", "BF", "226", 8, "00", ""},
    {"Burundi", "BI", "257", 8, "00", ""},
    {"Cambodia", "KH", "855", 9, "001", "0"},
    {"Cameroon", "CM", "237", 9, "00", ""},
    NANP("Canada", "CA"),
    {"Cape Verde", "CV", "238", 7, "0", ""},
    NANP("Cayman Islands", "KY"),
    {"Central African Republic", "CF", "236", 8, "00", ""},
    {"Chad", "TD", "235", 8, "00", ""},
    {"Chile", "CL", "56", 9, "00", ""},
    {"China", "CN", "86", 11, "00", "0"},
    {"Colombia", "CO", "57", 10, "00", "0"},
    {"Comoros", "KM", "269", 7, "00", ""},
    {"Congo", "CG", "242", 9, "00", ""},
    {"Congo (Democratic Republic)", "CD", "243", 9, "00", "0"},
    {"Cook Islands", "CK", "682", 5, "00", ""},
    {"Costa Rica", "CR", "506", 8, "00", ""},
    {"Croatia", "HR", "385", 9, "00", "0"},
    {"Cuba", "CU", "53", 8, "119", "0"},
    {"Curaçao", "CW", "599", 7, "00", ""},
    {"Cyprus", "CY", "357", 8, "00", ""},
    {"Czechia", "CZ", "420", 9, "00", ""},
    {"Denmark", "DK", "45", 8, "00", ""},
    {"Djibouti", "DJ", "253", 8, "00", ""},
    NANP("Dominica", "DM"),
    NANP("Dominican Republic", "DO"),
    {"Ecuador", "EC", "593", 9, "00", "0"},
    {"Egypt", "EG", "20", 10, "00", "0"},
    {"El Salvador", "SV", "503", 8, "00", ""},
    {"Equatorial Guinea", "GQ", "240", 9, "00", ""},
    {"Eritrea", "ER", "291", 7, "00", "0"},
    {"Estonia", "EE", "372", 8, "00", ""},
    {"Eswatini", "SZ", "268", 8, "00", ""},
    {"Ethiopia", "ET", "251", 9, "00", "0"},
    {"Falkland Islands", "FK", "500", 5, "00", ""},
    {"Faroe Islands", "FO", "298", 6, "00", ""},
    {"Fiji", "FJ", "679", 7, "00", ""},
    {"Finland", "FI", "358", 10, "00", "0"},
    {"France", "FR", "33", 9, "00", "0"},
    {"French Guiana", "GF", "594", 9, "00", "0"},
    {"French Polynesia", "PF", "689", 8, "00", ""},
    {"Gabon", "GA", "241", 8, "00", ""},
    {"Gambia", "GM", "220", 7, "00", ""},
    {"Georgia", "GE", "995", 9, "00", "0"},
    {"Germany", "DE", "49", 11, "00", "0"},
    {"Ghana", "GH", "233", 9, "00", "0"},
    {"Gibraltar", "GI", "350", 8, "00", ""},
    {"Greece", "GR", "30", 10, "00", ""},
    {"Greenland", "GL", "299", 6, "00", ""},
    NANP("Grenada", "GD"),
    {"Guadeloupe", "GP", "590", 9, "00", "0"},
    NANP("Guam", "GU"),
    {"Guatemala", "GT", "502", 8, "00", ""},
    {"Guinea", "GN", "224", 9, "00", ""},
    {"Guinea-Bissau", "GW", "245", 9, "00", ""},
    {"Guyana", "GY", "592", 7, "001", ""},
    {"Haiti", "HT", "509", 8, "00", ""},
    {"Honduras", "HN", "504", 8, "00", ""},
    {"Hong Kong", "HK", "852", 8, "001", ""},
    {"Hungary", "HU", "36", 9, "00", "06"},
    {"Iceland", "IS", "354", 7, "00", ""},
    {"India", "IN", "91", 10, "00", "0"},
    {"Indonesia", "ID", "62", 11, "001", "0"},
    {"Iran", "IR", "98", 10, "00", "0"},
    {"Iraq", "IQ", "964", 10, "00", "0"},
    {"Ireland", "IE", "353", 9, "00", "0"},
    {"Israel", "IL", "972", 9, "00", "0"},
    {"Italy", "IT", "39", 10, "00", ""},
    {"Ivory Coast", "CI", "225", 10, "00", ""},
    NANP("Jamaica", "JM"),
    {"Japan", "JP", "81", 10, "010", "0"},
    {"Jordan", "JO", "962", 9, "00", "0"},
    {"Kazakhstan", "KZ", "7", 10, "810", "8"},
    {"Kenya", "KE", "254", 9, "000", "0"},
    {"Kiribati", "KI", "686", 8, "00", ""},
    {"Kosovo", "XK", "383", 8, "00", "0"},
    {"Kuwait", "KW", "965", 8, "00", ""},
    {"Kyrgyzstan", "KG", "996", 9, "00", "0"},
    {"Laos", "LA", "856", 10, "00", "0"},
    {"Latvia", "LV", "371", 8, "00", ""},
    {"Lebanon", "LB", "961", 8, "00", "0"},
    {"Lesotho", "LS", "266", 8, "00", ""},
    {"Liberia", "LR", "231", 8, "00", "0"},
    {"Libya", "LY", "218", 9, "00", "0"},
    {"Liechtenstein", "LI", "423", 7, "00", ""},
    {"Lithuania", "LT", "370", 8, "00", "8"},
    {"Luxembourg", "LU", "352", 9, "00", ""},
    {"Macao", "MO", "853", 8, "00", ""},
    {"Madagascar", "MG", "261", 9, "00", "0"},
    {"Malawi", "MW", "265", 9, "00", "0"},
    {"Malaysia", "MY", "60", 9, "00", "0"},
    {"Maldives", "MV", "960", 7, "00", ""},
    {"Mali", "ML", "223", 8, "00", ""},
    {"Malta", "MT", "356", 8, "00", ""},
    {"Marshall Islands", "MH", "692", 7, "011", "1"},
    {"Martinique", "MQ", "596", 9, "00", "0"},
    {"Mauritania", "MR", "222", 8, "00", ""},
    {"Mauritius", "MU", "230", 8, "020", ""},
    {"Mayotte", "YT", "262", 9, "00", "0"},
    {"Mexico", "MX", "52", 10, "00", ""},
    {"Micronesia", "FM", "691", 7, "011", "1"},
    {"Moldova", "MD", "373", 8, "00", "0"},
    {"Monaco", "MC", "377", 8, "00", ""},
    {"Mongolia", "MN", "976", 8, "001", "0"},
    {"Montenegro", "ME", "382", 8, "00", "0"},
    NANP("Montserrat", "MS"),
    {"Morocco", "MA", "212", 9, "00", "0"},
    {"Mozambique", "MZ", "258", 9, "00", ""},
    {"Myanmar", "MM", "95", 9, "00", "0"},
    {"Namibia", "NA", "264", 9, "00", "0"},
    {"Nauru", "NR", "674", 7, "00", ""},
    {"Nepal", "NP", "977", 10, "00", "0"},
    {"Netherlands", "NL", "31", 9, "00", "0"},
    {"New Caledonia", "NC", "687", 6, "00", ""},
    {"New Zealand", "NZ", "64", 9, "00", "0"},
    {"Nicaragua", "NI", "505", 8, "00", ""},
    {"Niger", "NE", "227", 8, "00", ""},
    {"Nigeria", "NG", "234", 10, "009", "0"},
    {"North Korea", "KP", "850", 10, "99", "0"},
    {"North Macedonia", "MK", "389", 8, "00", "0"},
    NANP("Northern Mariana Islands", "MP"),
    {"Norway", "NO", "47", 8, "00", ""},
    {"Oman", "OM", "968", 8, "00", ""},
    {"Pakistan", "PK", "92", 10, "00", "0"},
    {"Palau", "PW", "680", 7, "011", ""},
    {"Palestine", "PS", "970", 9, "00", "0"},
    {"Panama", "PA", "507", 8, "00", ""},
    {"Papua New Guinea", "PG", "675", 8, "00", ""},
    {"Paraguay", "PY", "595", 9, "00", "0"},
    {"Peru", "PE", "51", 9, "00", "0"},
    {"Philippines", "PH", "63", 10, "00", "0"},
    {"Poland", "PL", "48", 9, "00", ""},
    {"Portugal", "PT", "351", 9, "00", ""},
    NANP("Puerto Rico", "PR"),
    {"Qatar", "QA", "974", 8, "00", ""},
    {"Réunion", "RE", "262", 9, "00", "0"},
    {"Romania", "RO", "40", 9, "00", "0"},
    {"Russia", "RU", "7", 10, "810", "8"},
    {"Rwanda", "RW", "250", 9, "00", "0"},
    {"Saint Helena", "SH", "290", 5, "00", ""},
    NANP("Saint Kitts and Nevis", "KN"),
    NANP("Saint Lucia", "LC"),
    {"Saint Pierre and Miquelon", "PM", "508", 6, "00", "0"},
    NANP("Saint Vincent and the Grenadines", "VC"),
    {"Samoa", "WS", "685", 7, "0", ""},
    {"San Marino", "SM", "378", 10, "00", ""},
    {"Sao Tome and Principe", "ST", "239", 7, "00", ""},
    {"Saudi Arabia", "SA", "966", 9, "00", "0"},
    {"Senegal", "SN", "221", 9, "00", ""},
    {"Serbia", "RS", "381", 9, "00", "0"},
    {"Seychelles", "SC", "248", 7, "00", ""},
    {"Sierra Leone", "SL", "232", 8, "00", "0"},
    {"Singapore", "SG", "65", 8, "000", ""},
    NANP("Sint Maarten", "SX"),
    {"Slovakia", "SK", "421", 9, "00", "0"},
    {"Slovenia", "SI", "386", 8, "00", "0"},
    {"Solomon Islands", "SB", "677", 7, "00", ""},
    {"Somalia", "SO", "252", 8, "00", "0"},
    {"South Africa", "ZA", "27", 9, "00", "0"},
    {"South Korea", "KR", "82", 10, "001", "0"},
    {"South Sudan", "SS", "211", 9, "00", "0"},
    {"Spain", "ES", "34", 9, "00", ""},
    {"Sri Lanka", "LK", "94", 9, "00", "0"},
    {"Sudan", "SD", "249", 9, "00", "0"},
    {"Suriname", "SR", "597", 7, "00", ""},
    {"Sweden", "SE", "46", 9, "00", "0"},
    {"Switzerland", "CH", "41", 9, "00", "0"},
    {"Syria", "SY", "963", 9, "00", "0"},
    {"Taiwan", "TW", "886", 9, "002", "0"},
    {"Tajikistan", "TJ", "992", 9, "810", "8"},
    {"Tanzania", "TZ", "255", 9, "000", "0"},
    {"Thailand", "TH", "66", 9, "001", "0"},
    {"Timor-Leste", "TL", "670", 8, "00", ""},
    {"Togo", "TG", "228", 8, "00", ""},
    {"Tonga", "TO", "676", 7, "00", ""},
    NANP("Trinidad and Tobago", "TT"),
    {"Tunisia", "TN", "216", 8, "00", ""},
    {"Turkey", "TR", "90", 10, "00", "0"},
    {"Turkmenistan", "TM", "993", 8, "810", "8"},
    NANP("Turks and Caicos Islands", "TC"),
    {"Tuvalu", "TV", "688", 6, "00", ""},
    {"Uganda", "UG", "256", 9, "000", "0"},
    {"Ukraine", "UA", "380", 9, "00", "0"},
    {"United Arab Emirates", "AE", "971", 9, "00", "0"},
    {"United Kingdom", "GB", "44", 10, "00", "0"},
    NANP("United States", "US"),
    NANP("United States Virgin Islands", "VI"),
    {"Uruguay", "UY", "598", 8, "00", "0"},
    {"Uzbekistan", "UZ", "998", 9, "810", "8"},
    {"Vanuatu", "VU", "678", 7, "00", ""},
    {"Vatican City", "VA", "39", 10, "00", ""},
    {"Venezuela", "VE", "58", 10, "00", "0"},
    {"Vietnam", "VN", "84", 9, "00", "0"},
    {"Wallis and Futuna", "WF", "681", 6, "00", ""},
    {"Yemen", "YE", "967", 9, "00", "0"},
    {"Zambia", "ZM", "260", 9, "00", "0"},
    {"Zimbabwe", "ZW", "263", 9, "00", "0"},
};
#undef NANP

// The owner of a code several countries share.
constexpr std::pair<const char *, const char *> Owners[] = {
    {"1", "US"},
    {"7", "RU"},
    {"39", "IT"},
    {"262", "RE"},
};

// Keeps the digits in their order and drops everything else, a "+" included: "+1 (555) 010-99"
// gives "155501099". byCcc() also uses it as a test, since a text equal to its own digits holds
// nothing else.
std::string digitsOf(const std::string &text) {
	std::string digits;
	// The cast matters for bytes above 0x7F, as in UTF-8 text: where char is signed they are
	// negative, which isdigit() does not accept.
	for (const char c : text)
		if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
	return digits;
}

// Works on its own copy, byte by byte, so the caller's text stays as it was.
std::string upper(std::string text) {
	for (char &c : text)
		c = char(std::toupper(static_cast<unsigned char>(c)));
	return text;
}

// An empty prefix matches nothing here, though compare() alone would say it matches. Without that
// test, a plan with an empty international prefix would take every number as international and
// leave out its country code. A text shorter than the prefix is no match either.
bool startsWith(const std::string &text, const std::string &prefix) {
	return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

// Stores the parts as given, without checking them; the rules noted at Row are for whoever fills
// them in.
DialPlan::DialPlan(std::string country, std::string isoCountryCode, std::string countryCallingCode,
                   int nationalNumberLength, std::string internationalCallPrefix, std::string trunkPrefix)
    : mCountry(std::move(country)), mIso(std::move(isoCountryCode)), mCcc(std::move(countryCallingCode)),
      mNationalNumberLength(nationalNumberLength), mInternationalCallPrefix(std::move(internationalCallPrefix)),
      mTrunkPrefix(std::move(trunkPrefix)) {
}

std::string DialPlan::getCountry() const {
	return mCountry;
}

std::string DialPlan::getIsoCountryCode() const {
	return mIso;
}

std::string DialPlan::getCountryCallingCode() const {
	return mCcc;
}

int DialPlan::getNationalNumberLength() const {
	return mNationalNumberLength;
}

std::string DialPlan::getInternationalCallPrefix() const {
	return mInternationalCallPrefix;
}

std::string DialPlan::getTrunkPrefix() const {
	return mTrunkPrefix;
}

// Turns each letter of the ISO code into its regional indicator symbol; two of them in a row are
// displayed as a flag where the font has it. For "FR", F is 5 after A and R is 17 after it, so the
// last bytes are 0xAB and 0xB7. An empty code gives an empty string.
std::string DialPlan::getFlag() const {
	// Regional indicator symbol letter A is U+1F1E6: F0 9F 87 A6 in UTF-8.
	std::string flag;
	for (const char c : mIso) {
		// One character outside A to Z drops the whole result, so half a flag is not returned. The
		// range also keeps the sum below valid: Z gives 0xA6 + 25 = 0xBF, the highest UTF-8
		// continuation byte, so the three bytes before it are the same for all letters.
		if (c < 'A' || c > 'Z') return std::string();
		flag += "\xF0\x9F\x87";
		flag += char(0xA6 + (c - 'A'));
	}
	return flag;
}

// Reduces the number to digits, finds out whether they already start with a country code, and adds
// this plan's own if not. With France's plan, "01 23 45 67 89" loses its trunk "0" and becomes
// "+33123456789", while "0049 30 12345" loses "00" and becomes "+493012345". With escapePlus the
// first would be "0033123456789".
std::string DialPlan::formatPhoneNumber(const std::string &phoneNumber, bool escapePlus) const {
	// Only a "+" in front, after blanks, marks the number as international; digitsOf() drops one
	// found later. The sign has to be looked for here, before the digits are taken out.
	const auto first = phoneNumber.find_first_not_of(" \t");
	const bool plus = first != std::string::npos && phoneNumber[first] == '+';
	std::string digits = digitsOf(phoneNumber);
	// Without this, a text with no digits would come back as a bare country code, such as "+33".
	if (digits.empty()) return std::string();
	std::string international;
	// The order of the tests matters. Digits after a "+" already hold a country code and must not
	// get a second one. The international prefix comes before the trunk prefix because it often
	// begins with it: tested the other way round, France's "0" would match "0049..." first and
	// give "+33049...".
	if (plus)
		international = digits;
	else if (startsWith(digits, mInternationalCallPrefix))
		international = digits.substr(mInternationalCallPrefix.size());
	else
		international = mCcc + (startsWith(digits, mTrunkPrefix) ? digits.substr(mTrunkPrefix.size()) : digits);
	// The prefix written is that of this plan, the country dialled from, whichever country the
	// number belongs to.
	return (escapePlus ? mInternationalCallPrefix : std::string("+")) + international;
}

// The list is built on the first call and lives until the program ends, so the reference can be
// kept. C++ makes the initialisation of a local static happen once, even when several threads call
// at the same time. byCcc() and byIso() return these same shared objects, not copies.
const std::list<std::shared_ptr<DialPlan>> &DialPlan::all() {
	static const std::list<std::shared_ptr<DialPlan>> plans = [] {
		std::list<std::shared_ptr<DialPlan>> made;
		for (const Row &row : Rows)
			made.push_back(std::make_shared<DialPlan>(row.country, row.iso, row.ccc, row.nationalNumberLength,
			                                          row.internationalCallPrefix, row.trunkPrefix));
		return made;
	}();
	return plans;
}

// Finds a plan by calling code, with or without a "+" or spaces in front: "+33" and "33" both give
// France. Null when the text is not a plain code or no plan has it; "0033" passes as digits but
// matches no row.
std::shared_ptr<DialPlan> DialPlan::byCcc(const std::string &countryCallingCode) {
	const auto start = countryCallingCode.find_first_not_of(" +");
	const std::string code = start == std::string::npos ? std::string() : countryCallingCode.substr(start);
	// The code must be digits to its end, so "33a" and "33 " give null instead of France. An empty
	// code equals its own digits, hence the separate test.
	if (code.empty() || digitsOf(code) != code) return nullptr;
	// Asked before the table is searched, because the first row of a shared code may be a
	// different country: "1" would give American Samoa, "7" Kazakhstan and "262" Mayotte. The ISO
	// code named in Owners must be in Rows, or the shared code finds nothing.
	for (const auto &[ccc, iso] : Owners)
		if (code == ccc) return byIso(iso);
	for (const auto &plan : all())
		if (plan->getCountryCallingCode() == code) return plan;
	return nullptr;
}

// Case does not matter ("fr" finds France), but blanks are not stripped, so " FR" gives null, as
// does an empty text.
std::shared_ptr<DialPlan> DialPlan::byIso(const std::string &isoCountryCode) {
	const std::string iso = upper(isoCountryCode);
	for (const auto &plan : all())
		if (plan->getIsoCountryCode() == iso) return plan;
	return nullptr;
}

} // namespace kestrova
