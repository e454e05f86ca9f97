// The message format: what the parser takes, what it refuses, and the values
// that make a game hard to join uninvited.
#include <QtTest>

#include <set>

#include "Json.h"
#include "Protocol.h"
#include "Secrets.h"
#include "Session.h"
#include "SharedDice.h"
#include "Sha256.h"
#include "Signing.h"
#include "Transport.h"

using namespace climbfall::net;

namespace {

// JSON written with single quotes, to keep the tables readable.
inline std::string q(std::string text)
{
    std::replace(text.begin(), text.end(), '\'', '"');
    return text;
}
// Thirty-two lower-case hex characters, used as the inbox of game, claim and grant rows. Being
// shorter than a key, it also serves as the too-short key in the "key too short" and "game key too
// short" rows.
const std::string id = "0123456789abcdef0123456789abcdef";
// Sixty-four lower-case hex characters. The parser checks only the shape of a key, as the "key too
// short" row shows, so a repeated letter is enough for parsing. Real keys are needed only where a
// signature is checked.
const std::string key = std::string(64, 'b');   // the form of a public key
// One hundred twenty-eight lower-case hex characters. The rows "short signature" and "signature in
// capitals" show that both the length and the lower case are required. Whether the signature holds
// is checked elsewhere, by fromHostOf and signedByItsKey.
const std::string sig = std::string(128, 'c');  // the form of a signature
// The same 64-hex shape fills the commit fields, the reveal value and the seed values. A
// four-character value or a value in capitals is refused.
const std::string commit = std::string(64, 'd');  // the form of a commitment, a value, a seed
// A valid leave message, the base for the rows about framing: array, trailing bytes, two objects,
// unterminated, oversize and the size-limit pair.
const std::string leave = q("{'kind':'leave','key':'") + key + q("','c':7,'sig':'") + sig + q("'}");

// Test columns hold QByteArray, while the rows are built as std::string. This wraps the bytes
// without changing them, so raw bytes such as \x01 or \xC3 reach the parser as written.
QByteArray with(const std::string& body)
{
    return QByteArray::fromStdString(body);
}
}  // namespace

// Each data-driven slot has a _data twin whose rows QFETCH reads by column name. A column name and
// its type must match between the two, or QFETCH fails at run time.
class TestNetMessage : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a payload with whether parseMessage must accept it. Every accepted row is
    // also re-encoded and parsed again in parse(), so a valid row must survive the round trip as
    // well.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        // A full game: link 1, and open seat 2 among two names. Seats are counted from 1 here,
        // since open [3] with two names is refused below. There is also one colour per name.
        const std::string game = q("{'kind':'game','key':'") + key + q("','inbox':'") + id
                               + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[2],'colours':[2,5],'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}");
        QTest::newRow("game") << with(game) << true;
        // The settings dialog's rows, whichever the host's players sit in.
        const auto gameWithColours = [&](const std::string& names, const std::string& colours) {
            // Only names and colours vary, and open is empty, so open seats never fall beyond the
            // names. Each call returns the payload bytes, ready for a row.
            return with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':") + q(names)
                        + q(",'two_dice':true,'exact_finish':false,'sound':true,'open':[],'colours':") + q(colours)
                        + q(",'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}"));
        };
        // What a joined program writes names the key of its seats, counts, and is signed.
        const auto mine = [&](const std::string& kind, const std::string& fields) {
            // Builds kind, then the given fields, then key, c:7 and sig. The comma after the
            // fields is left out when they are empty. For "beat" the result is
            // {"kind":"beat","key":…,"c":7,"sig":…}.
            return with(q("{'kind':'") + kind + q("',") + q(fields) + (fields.empty() ? "" : ",") + q("'key':'") + key
                        + q("','c':7,'sig':'") + sig + q("'}"));
        };
        // Six names with six distinct colours is the most that is accepted. Colour 7 is refused
        // below, so colours run from 1 to 6.
        QTest::newRow("six colours") << gameWithColours("['A','B','C','D','E','F']", "[6,5,4,3,2,1]") << true;
        // The game row without link is refused, and so is link 0 on the next row. A game must
        // carry a link of at least 1.
        QTest::newRow("game without its connection's number") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[2],'colours':[2,5],'commit':'") + commit + q("','sig':'") + sig + q("'}")) << false;
        QTest::newRow("game on connection 0") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[2],'colours':[2,5],'commit':'") + commit + q("','link':0,'sig':'") + sig + q("'}")) << false;
        // A gone message carries key, link and sig, with no counter. A link given as the text '3'
        // is refused, as the rows below show.
        QTest::newRow("gone") << with(q("{'kind':'gone','key':'") + key + q("','link':3,'sig':'") + sig + q("'}")) << true;
        QTest::newRow("gone without its connection") << with(q("{'kind':'gone','key':'") + key + q("','sig':'") + sig + q("'}")) << false;
        QTest::newRow("gone without key") << with(q("{'kind':'gone','link':3,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("gone, connection as text") << with(q("{'kind':'gone','key':'") + key + q("','link':'3','sig':'") + sig + q("'}")) << false;
        // A claim needs at least one seat, seats that differ, a counter and a commit. The rows "no
        // seats claimed", "seat twice" and "claim without commitment" each break one of these
        // rules.
        QTest::newRow("claim") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[2,3],'key':'") + key + q("','c':1,'commit':'") + commit + q("','sig':'") + sig + q("'}")) << true;
        // A grant has no counter and no commit. Adding them, as in "grant with a counter", makes
        // the message unknown in form.
        QTest::newRow("grant") << with(q("{'kind':'grant','inbox':'") + id + q("','seats':[2],'key':'") + key + q("','sig':'") + sig + q("'}")) << true;
        // Unlike a claim, a grant may list no seats at all. An empty grant is how a refusal is
        // written.
        QTest::newRow("refusal") << with(q("{'kind':'grant','inbox':'") + id + q("','seats':[],'key':'") + key + q("','sig':'") + sig + q("'}")) << true;
        // The smallest input: n, t, what and sig, with no seat, faces or values. Adding any of
        // these to a start or stop is refused.
        QTest::newRow("start") << with(q("{'kind':'input','n':0,'t':0,'what':'start','sig':'") + sig + q("'}")) << true;
        QTest::newRow("stop") << with(q("{'kind':'input','n':7,'t':20480,'what':'stop','sig':'") + sig + q("'}")) << true;
        // Three faces are accepted and four are refused. Faces run from 1 to 6, and a throw must
        // name its seat.
        QTest::newRow("throw, redrawn") << with(q("{'kind':'input','n':3,'t':9100,'what':'throw','seat':2,'faces':[4,4,6],'sig':'") + sig + q("'}")) << true;
        QTest::newRow("press") << with(q("{'kind':'press','key':'") + key + q("','c':7,'seat':2,'n':5,'sig':'") + sig + q("'}")) << true;
        QTest::newRow("alive") << with(q("{'kind':'alive','n':5,'t':30000,'pace':1,'sig':'") + sig + q("'}")) << true;
        // Pace runs from 1 to 4. Both 0 and 5 are refused further down.
        QTest::newRow("alive, fastest pace") << with(q("{'kind':'alive','n':5,'t':30000,'pace':4,'sig':'") + sig + q("'}")) << true;
        QTest::newRow("beat") << mine("beat", "") << true;
        // A sync must say where it starts from. The same message without from is refused.
        QTest::newRow("sync") << with(q("{'kind':'sync','key':'") + key + q("','c':7,'from':0,'sig':'") + sig + q("'}")) << true;
        QTest::newRow("leave") << with(leave) << true;
        // Keys number one fewer than commits: two commits with one key pass. One commit with no
        // keys, the host alone, also passes. Two commits with no keys, no commits at all, and
        // seven commits with six keys are all refused.
        QTest::newRow("deal") << with(q("{'kind':'deal','commits':['") + commit + q("','") + commit + q("'],'keys':['") + key + q("'],'sig':'") + sig + q("'}")) << true;
        QTest::newRow("deal, the host alone") << with(q("{'kind':'deal','commits':['") + commit + q("'],'keys':[],'sig':'") + sig + q("'}")) << true;
        QTest::newRow("reveal") << with(q("{'kind':'reveal','key':'") + key + q("','c':3,'value':'") + commit + q("','sig':'") + sig + q("'}")) << true;
        // A seed must be input 0. It needs as many values as commits, and the first value must not
        // be empty, while later values may be. The four seed rows below each break one of these
        // rules.
        QTest::newRow("seed") << with(q("{'kind':'input','n':0,'t':0,'what':'seed','commits':['") + commit + q("','") + commit + q("'],'values':['") + commit + q("',''],'sig':'") + sig + q("'}")) << true;
        // Blanks and newlines between tokens, and after the closing brace, are allowed. This row
        // is built without q so that its spacing stays exactly as written.
        QTest::newRow("end, spaced") << with(" { \"kind\" : \"end\" , \"key\" : \"" + key + "\" ,\n \"sig\" : \"" + sig + "\" } \n") << true;

        // No bytes at all are refused, as is any text that is not one JSON object.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("game without commitment") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[2],'colours':[2,5],'link':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("claim without commitment") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[2],'key':'") + key + q("','c':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("deal: a key short") << with(q("{'kind':'deal','commits':['") + commit + q("','") + commit + q("'],'keys':[],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("deal: no commitment") << with(q("{'kind':'deal','commits':[],'keys':[],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("deal: seven") << with(q("{'kind':'deal','commits':['") + commit + q("','") + commit + q("','") + commit + q("','") + commit + q("','") + commit + q("','") + commit + q("','") + commit + q("'],'keys':['") + key + q("','") + key + q("','") + key + q("','") + key + q("','") + key + q("','") + key + q("'],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("reveal: short value") << with(q("{'kind':'reveal','key':'") + key + q("','c':3,'value':'abcd','sig':'") + sig + q("'}")) << false;
        QTest::newRow("seed not first") << with(q("{'kind':'input','n':1,'t':0,'what':'seed','commits':['") + commit + q("'],'values':['") + commit + q("'],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("seed without the host's value") << with(q("{'kind':'input','n':0,'t':0,'what':'seed','commits':['") + commit + q("'],'values':[''],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("seed: values and commitments apart") << with(q("{'kind':'input','n':0,'t':0,'what':'seed','commits':['") + commit + q("','") + commit + q("'],'values':['") + commit + q("'],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("seed: value in capitals") << with(q("{'kind':'input','n':0,'t':0,'what':'seed','commits':['") + commit + q("'],'values':['") + std::string(64, 'D') + q("'],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("start with values") << with(q("{'kind':'input','n':0,'t':0,'what':'start','values':['") + commit + q("'],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("not JSON") << QByteArray("kind=end") << false;
        // The right message wrapped in an array is still refused. Only a top-level object is
        // taken.
        QTest::newRow("array") << with("[" + leave + "]") << false;
        QTest::newRow("trailing bytes") << with(leave + "x") << false;
        // Anything after the closing brace is refused: a second message here, one stray byte in
        // the row above.
        QTest::newRow("two objects") << with(leave + leave) << false;
        // A key named twice is refused, even when both values are the same.
        QTest::newRow("duplicate key") << with(q("{'kind':'leave','key':'") + key + q("','key':'") + key + q("','c':7,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("unknown kind") << with(q("{'kind':'move'}")) << false;
        QTest::newRow("no kind") << with(q("{'n':1,'t':2}")) << false;
        // A claim that would be valid becomes invalid once it has a field it does not expect.
        QTest::newRow("unknown field") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[2],'key':'") + key + q("','c':1,'commit':'") + commit + q("','admin':true,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("missing field") << with(q("{'kind':'press','key':'") + key + q("','c':7,'seat':2,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("seat as text") << with(q("{'kind':'press','key':'") + key + q("','c':7,'seat':'2','n':5,'sig':'") + sig + q("'}")) << false;
        // Seat 7 is refused here, and seat 0 on the next row, so seats lie in 1 to 6.
        QTest::newRow("seat 7") << with(q("{'kind':'press','key':'") + key + q("','c':7,'seat':7,'n':5,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("seat 0") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[0],'key':'") + key + q("','c':1,'commit':'") + commit + q("','sig':'") + sig + q("'}")) << false;
        QTest::newRow("seat twice") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[2,2],'key':'") + key + q("','c':1,'commit':'") + commit + q("','sig':'") + sig + q("'}")) << false;
        // This is the same claim as the valid one, but with an empty seat list.
        QTest::newRow("no seats claimed") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[],'key':'") + key + q("','c':1,'commit':'") + commit + q("','sig':'") + sig + q("'}")) << false;
        QTest::newRow("face 7") << with(q("{'kind':'input','n':3,'t':9100,'what':'throw','seat':2,'faces':[7],'sig':'") + sig + q("'}")) << false;
        // A throw may carry at most three faces. Each face must lie in 1 to 6, as the "face 7" row
        // above shows.
        QTest::newRow("four faces") << with(q("{'kind':'input','n':3,'t':9100,'what':'throw','seat':2,'faces':[1,1,1,1],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("throw without seat") << with(q("{'kind':'input','n':3,'t':9100,'what':'throw','faces':[1],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("start with faces") << with(q("{'kind':'input','n':0,'t':0,'what':'start','faces':[1],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("input unsigned") << with(q("{'kind':'input','n':0,'t':0,'what':'start'}")) << false;
        // The signature's shape is checked when parsing, before any key is tried.
        QTest::newRow("short signature") << with(q("{'kind':'input','n':0,'t':0,'what':'start','sig':'abcd'}")) << false;
        QTest::newRow("signature in capitals") << with(q("{'kind':'input','n':0,'t':0,'what':'start','sig':'") + std::string(128, 'C') + q("'}")) << false;
        QTest::newRow("claim unsigned") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[2],'key':'") + key + q("','c':1}")) << false;
        QTest::newRow("beat unsigned") << with(q("{'kind':'beat','key':'") + key + q("','c':7}")) << false;
        QTest::newRow("beat without key") << with(q("{'kind':'beat','c':7,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("beat without counter") << with(q("{'kind':'beat','key':'") + key + q("','sig':'") + sig + q("'}")) << false;
        // The counter c must be at least 1.
        QTest::newRow("counter 0") << with(q("{'kind':'beat','key':'") + key + q("','c':0,'sig':'") + sig + q("'}")) << false;
        // The id has the right characters but only half the length of a key.
        QTest::newRow("key too short") << with(q("{'kind':'beat','key':'") + id + q("','c':7,'sig':'") + sig + q("'}")) << false;
        // A beat with id and secret fields, instead of key, counter and signature, is refused. It
        // has fields the parser does not expect and lacks the ones it does.
        QTest::newRow("a secret, as once") << with(q("{'kind':'beat','id':'") + id + q("','secret':'") + id + q("'}")) << false;
        QTest::newRow("negative time") << with(q("{'kind':'input','n':0,'t':-1,'what':'start','sig':'") + sig + q("'}")) << false;
        // Numbers must be plain non-negative integers. Fractions, exponents, leading zeros, null
        // and nested values are each refused, even where their value would be a whole number.
        QTest::newRow("fraction") << with(q("{'kind':'alive','n':5.0,'t':30000,'pace':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("exponent") << with(q("{'kind':'alive','n':5,'t':3e4,'pace':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("leading zero") << with(q("{'kind':'alive','n':05,'t':30000,'pace':1,'sig':'") + sig + q("'}")) << false;
        // The value here is 2 to the 53rd. It is refused, so accepted integers stay below it,
        // where a double can hold every whole number exactly.
        QTest::newRow("beyond 2^53") << with(q("{'kind':'alive','n':5,'t':9007199254740992,'pace':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("huge number") << with(q("{'kind':'alive','n':5,'t':99999999999999999999999,'pace':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("null") << with(q("{'kind':'alive','n':null,'t':0,'pace':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("nested object") << with(q("{'kind':'alive','n':{'v':1},'t':0,'pace':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("nested array") << with(q("{'kind':'claim','inbox':'") + id + q("','seats':[[2]],'key':'") + key + q("','c':1,'commit':'") + commit + q("','sig':'") + sig + q("'}")) << false;
        QTest::newRow("grant without key") << with(q("{'kind':'grant','inbox':'") + id + q("','seats':[2],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("grant to no one") << with(q("{'kind':'grant','seats':[2],'key':'") + key + q("','sig':'") + sig + q("'}")) << false;
        // This grant carries c and commit as a claim would, and is refused for it.
        QTest::newRow("grant with a counter") << with(q("{'kind':'grant','inbox':'") + id + q("','seats':[2],'key':'") + key + q("','c':1,'commit':'") + commit + q("','sig':'") + sig + q("'}")) << false;
        QTest::newRow("sync without start") << with(q("{'kind':'sync','key':'") + key + q("','c':7,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("end without key") << with(q("{'kind':'end','sig':'") + sig + q("'}")) << false;
        QTest::newRow("game key too short") << with(q("{'kind':'game','key':'") + id + q("','inbox':'") + id + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[],'colours':[2,5],'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("one name") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann'],'two_dice':true,'exact_finish':false,'sound':true,'open':[],'colours':[2],'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}")) << false;
        // Open seats must name one of the listed seats. With two names, seat 3 is beyond them.
        QTest::newRow("open seat beyond the names") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[3],'colours':[2,5],'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}")) << false;
        // The escapes decode to a bell and a tab. Once control characters are removed, the name is
        // empty, and a game with an empty name is refused.
        QTest::newRow("name of controls only") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','\\u0007\\t'],'two_dice':true,'exact_finish':false,'sound':true,'open':[],'colours':[2,5],'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}")) << false;
        // A raw byte 0x01 inside a string is refused outright. This differs from an escaped
        // control, which decodes and is then removed.
        QTest::newRow("raw control in a string") << with("{\"kind\":\"game\",\"key\":\"" + key + "\",\"inbox\":\"" + id + "\",\"names\":[\"Ann\",\"B\x01ob\"],\"two_dice\":true,\"exact_finish\":false,\"sound\":true,\"open\":[],\"colours\":[2,5],\"commit\":\"" + commit + "\",\"link\":1,\"sig\":\"" + sig + "\"}") << false;
        // An escaped high surrogate with no low surrogate after it does not form a character, so
        // the row is refused.
        QTest::newRow("lone surrogate") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','\\ud800'],'two_dice':true,'exact_finish':false,'sound':true,'open':[],'colours':[2,5],'commit':'") + commit + q("','link':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("bad UTF-8") << with("{\"kind\":\"game\",\"key\":\"" + key + "\",\"inbox\":\"" + id + "\",\"names\":[\"Ann\",\"B\xC3\"],\"two_dice\":true,\"exact_finish\":false,\"sound\":true,\"open\":[],\"colours\":[2,5],\"commit\":\"" + commit + "\",\"link\":1,\"sig\":\"" + sig + "\"}") << false;
        // The bytes C0 AF spell '/' in two bytes where one is enough. Such an overlong form is
        // refused like other bad UTF-8.
        QTest::newRow("overlong UTF-8") << with("{\"kind\":\"game\",\"key\":\"" + key + "\",\"inbox\":\"" + id + "\",\"names\":[\"Ann\",\"\xC0\xAF\"],\"two_dice\":true,\"exact_finish\":false,\"sound\":true,\"open\":[],\"colours\":[2,5],\"commit\":\"" + commit + "\",\"link\":1,\"sig\":\"" + sig + "\"}") << false;
        QTest::newRow("no colours") << with(q("{'kind':'game','key':'") + key + q("','inbox':'") + id + q("','names':['Ann','Bob'],'two_dice':true,'exact_finish':false,'sound':true,'open':[],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("colour 0") << gameWithColours("['Ann','Bob']", "[0,1]") << false;
        QTest::newRow("colour 7") << gameWithColours("['Ann','Bob']", "[1,7]") << false;
        QTest::newRow("one colour twice") << gameWithColours("['Ann','Bob']", "[3,3]") << false;
        // There must be exactly one colour per name. Both fewer colours and more colours are
        // refused.
        QTest::newRow("fewer colours than names") << gameWithColours("['Ann','Bob','Cy']", "[1,2]") << false;
        QTest::newRow("more colours than names") << gameWithColours("['Ann','Bob']", "[1,2,3]") << false;
        QTest::newRow("colour as text") << gameWithColours("['Ann','Bob']", "[1,'2']") << false;
        QTest::newRow("stop with a seat") << with(q("{'kind':'input','n':7,'t':20480,'what':'stop','seat':1,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("stop with faces") << with(q("{'kind':'input','n':7,'t':20480,'what':'stop','faces':[1],'sig':'") + sig + q("'}")) << false;
        QTest::newRow("unknown input") << with(q("{'kind':'input','n':7,'t':20480,'what':'pause','sig':'") + sig + q("'}")) << false;
        QTest::newRow("alive without pace") << with(q("{'kind':'alive','n':5,'t':30000,'sig':'") + sig + q("'}")) << false;
        QTest::newRow("pace 0") << with(q("{'kind':'alive','n':5,'t':30000,'pace':0,'sig':'") + sig + q("'}")) << false;
        // The fastest pace is 4. A pace of 5 is refused, as is 0.
        QTest::newRow("pace beyond the fastest") << with(q("{'kind':'alive','n':5,'t':30000,'pace':5,'sig':'") + sig + q("'}")) << false;
        // The leave message without its closing brace.
        QTest::newRow("unterminated") << with(leave.substr(0, leave.size() - 1)) << false;
        QByteArray oversize = with(leave);
        // The leave message followed by maxMessageBytes blanks. It is valid JSON, but it is longer
        // than the limit, so it is refused.
        oversize.append(QByteArray(int(maxMessageBytes), ' '));  // valid JSON, but too big to read
        QTest::newRow("oversize") << oversize << false;
        // Padding the message to exactly maxMessageBytes bytes is still accepted, so the limit
        // includes its last byte.
        QTest::newRow("blanks up to the size limit")
            << with(leave + std::string(maxMessageBytes - leave.size(), ' ')) << true;
        // Padding to one byte more than the limit, maxMessageBytes + 1 bytes in all, is refused.
        QTest::newRow("blanks a byte past the size limit")
            << with(leave + std::string(maxMessageBytes + 1 - leave.size(), ' ')) << false;
    }

    // Whatever is taken writes out and reads back as the same message.
    void parse()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        // parseMessage returns an optional. An empty result means the payload was refused.
        const auto message = parseMessage(payload.toStdString());
        QCOMPARE(message.has_value(), valid);
        if (!valid)
            return;
        // Encoding a parsed message and parsing it again must give an equal message. This checks
        // that encode writes only what the parser accepts.
        const auto again = parseMessage(encode(*message));
        QVERIFY(again.has_value());
        QVERIFY(*again == *message);
    }

    // Each row pairs raw name bytes with what cleanName keeps. An empty result means the name is
    // refused.
    void namesFromTheNetworkAreCleaned_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("clean");
        QTest::newRow("plain") << QByteArray("Ann") << QByteArray("Ann");
        QTest::newRow("blanks around") << QByteArray("  Ann  ") << QByteArray("Ann");
        QTest::newRow("controls") << QByteArray("A\x01n\x7Fn\n") << QByteArray("Ann");
        QTest::newRow("C1 control") << QByteArray("An\xC2\x85n") << QByteArray("Ann");
        // The first three bytes encode the right-to-left override U+202E. Only that character is
        // removed; the letters keep their order.
        QTest::newRow("text turned around") << QByteArray("\xE2\x80\xAEnnA") << QByteArray("nnA");
        // Names are cut to 25 characters: thirty x become twenty-five.
        QTest::newRow("30 letters") << QByteArray(30, 'x') << QByteArray(25, 'x');
        // Each é is two bytes. The cut keeps 25 characters, which is 50 bytes, not 25 bytes.
        QTest::newRow("30 accented letters: characters, not bytes")
            << QByteArray("\xC3\xA9").repeated(30) << QByteArray("\xC3\xA9").repeated(25);
        // Removing the control leaves 25 letters, so nothing more is cut.
        QTest::newRow("controls do not count") << (QByteArray(25, 'x') + "\x01") << QByteArray(25, 'x');
        QTest::newRow("controls only") << QByteArray("\x01\x02") << QByteArray();
        // The stray byte FF makes the whole name unreadable, so nothing is kept.
        QTest::newRow("bad UTF-8") << QByteArray("A\xFFn") << QByteArray();
    }

    void namesFromTheNetworkAreCleaned()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, clean);
        // This checks cleanName on its own first.
        QCOMPARE(QByteArray::fromStdString(cleanName(raw.toStdString())), clean);
        // A name that cleans to nothing is skipped, because a game naming an empty player is
        // refused, as in the "name of controls only" row.
        if (clean.isEmpty())
            return;
        // And so they arrive in a game message.
        Message game{.kind = Kind::Game, .id = id, .setup = {.names = {"Bob", raw.toStdString()}, .colours = {1, 2}}, .key = key, .commit = commit, .link = 1, .sig = sig};
        const auto read = parseMessage(encode(game));
        QVERIFY(read.has_value());
        // The name is read from index 1, the second seat, where the raw name was placed.
        QCOMPARE(QByteArray::fromStdString(read->setup.names[1]), clean);
    }

    // This draws 2000 codes from fresh keys. Each one must have the code length and already be in
    // normalised form.
    void gameCodesAreRandomAndReadable()
    {
        std::set<std::string> seen;
        for (int k = 0; k < 2000; ++k) {
            const std::string code = SigningKey::generate().code();
            QCOMPARE(code.size(), codeLength);
            QCOMPARE(normalisedGameCode(code), code);
            seen.insert(code);
        }
        // If any of the 2000 codes repeated, the set would hold fewer than 2000.
        QCOMPARE(seen.size(), std::size_t{2000});
        std::set<char> letters;
        for (const auto& code : seen)
            letters.insert(code.begin(), code.end());
        QCOMPARE(letters.size(), codeAlphabet.size());  // every letter comes up, none other
    }

    // Each row pairs what a player might type with the code it normalises to. An empty code means
    // the typed text is refused.
    void typedCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::newRow("as printed") << "AB12CD34EF" << "AB12CD34EF";
        QTest::newRow("lower case, grouped") << "ab12-cd34 ef" << "AB12CD34EF";
        QTest::newRow("look-alikes") << "OIL0000000" << "0110000000";
        QTest::newRow("too short") << "AB12CD34E" << "";
        QTest::newRow("too long") << "AB12CD34EFG" << "";
        // U is neither a code letter nor a look-alike, so the whole code is refused.
        QTest::newRow("U is not a code letter") << "AB12CD34EU" << "";
        // Characters with a meaning in MQTT topics, such as # and /, are refused.
        QTest::newRow("topic wildcard") << "AB12CD34E#" << "";
        QTest::newRow("topic level") << "AB12C/34EF" << "";
    }

    void typedCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QCOMPARE(QString::fromStdString(normalisedGameCode(typed.toStdString())), code);
    }

    void programIdsAreRandom()
    {
        // Two tokens drawn in a row must both have the token form, and they must differ.
        const std::string a = newToken(), b = newToken();
        QVERIFY(isToken(a) && isToken(b));
        QVERIFY(a != b);
    }

    void hashes_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // Fifty-six bytes plus the 0x80 byte and the 8-byte length come to 65, more than one
        // 64-byte block. Padding therefore fills a second block, the case that catches off-by-one
        // padding.
        QTest::newRow("56 bytes: padding takes a block")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    }

    void hashes()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, digest);
        // The raw digest is shown as lower-case hex before it is compared.
        QCOMPARE(QByteArray::fromStdString(hex(sha256(message.toStdString()))), digest);
    }

    // The code is the key's: the first 50 bits of its hash, as documented for
    // anyone who writes another program for these games.
    void gameCodesComeFromTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");  // empty: no key
        QTest::newRow("zeros") << QString(64, '0') << "CSM7NBFRCA";
        QTest::newRow("counting bytes") << "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f" << "CC6WTAB6RG";
        // The same key written in capitals gives no code. Keys must be lower-case hex.
        QTest::newRow("capitals") << "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F" << "";
        // Sixty-two hex characters fall two short of a key, so no code is given.
        QTest::newRow("short") << QString(62, '0') << "";
    }

    void gameCodesComeFromTheKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QCOMPARE(QString::fromStdString(gameCodeOf(key.toStdString())), code);
    }

    // What the host signs, a joined program accepts; a flipped bit anywhere,
    // the wrong key or the wrong game, it does not.
    void onlyTheHostsOwnMessagesHold()
    {
        // Two fresh keys: host signs the game, and other stands in for any other signer.
        const SigningKey host = SigningKey::generate();
        const SigningKey other = SigningKey::generate();
        const std::string code = host.code();
        // This covers every host-written kind. The grant names a fresh key rather than the host's,
        // as a grant names the joiner's key.
        const std::vector<Message> messages{
            {.kind = Kind::Game, .id = id, .setup = {.names = {"Ann", "Bob \xC3\xA9"}, .colours = {2, 5}}, .seats = {2}, .key = host.publicKey(), .commit = commit, .link = 1},
            {.kind = Kind::Gone, .key = host.publicKey(), .link = 2},
            {.kind = Kind::Deal, .commits = {commit, std::string(64, 'e')}, .keys = {key}},
            {.kind = Kind::Input, .input = {.n = 0, .t = 100, .type = InputType::Seed, .commits = {commit, commit}, .values = {commit, ""}}},
            {.kind = Kind::Grant, .id = id, .seats = {2, 3}, .key = SigningKey::generate().publicKey()},
            {.kind = Kind::Input, .input = {.n = 4, .t = 12040, .type = InputType::Throw, .seat = 2, .faces = {4, 4, 6}}},
            {.kind = Kind::Input, .input = {.n = 5, .t = 13000, .type = InputType::Stop}},
            {.kind = Kind::Alive, .n = 12, .t = 90210, .pace = 4},
            {.kind = Kind::End, .key = host.publicKey()},
        };
        // Each message is taken by value, so setting sig and key does not change the list.
        for (Message m : messages) {
            // The signed text is built from the code and the message before sig is set.
            const std::string text = signedText(code, m);
            m.sig = host.sign(text);
            const std::string payload = encode(m);
            const auto read = parseMessage(payload);
            QVERIFY(read.has_value());
            QCOMPARE(signedText(code, *read), text);  // the reader rebuilds the very text signed
            QVERIFY(fromHostOf(code, host.publicKey(), *read));
            // These three kinds carry the host's key. They hold with no host key given, checked
            // against the code that key must yield.
            if (m.kind == Kind::Game || m.kind == Kind::End || m.kind == Kind::Gone)
                QVERIFY(fromHostOf(code, "", *read));  // before the host's key is known

            // The code of another game fails, even with that game's own key.
            QVERIFY(!fromHostOf(other.code(), other.publicKey(), *read));  // another game
            Message forged = m;
            forged.sig = other.sign(text);
            // A signature by another key over the same text fails under the host's key.
            QVERIFY(!fromHostOf(code, host.publicKey(), forged));
            if (m.kind == Kind::Game || m.kind == Kind::End || m.kind == Kind::Gone) {
                // Signed by its own key, which does not hash to the code.
                forged.key = other.publicKey();
                // The forger re-signs a message that names the forger's key. It holds as a
                // signature, but the key does not give this code, so both checks below must fail.
                forged.sig = other.sign(signedText(code, forged));
                QVERIFY(!fromHostOf(code, "", forged));
                QVERIFY(!fromHostOf(code, host.publicKey(), forged));
            } else {
                // Kinds without a key of their own fail when no host key is given.
                QVERIFY(!fromHostOf(code, "", *read));  // nothing but a game, an end or a will names its key
            }

            // Every single-bit change to the payload is tried, payload size × 8 parses. Each
            // change must either fail to parse or fail both host checks.
            for (std::size_t at = 0; at < payload.size(); ++at)
                for (int bit = 0; bit < 8; ++bit) {
                    std::string flipped = payload;
                    // The XOR with 1 << bit flips just that one bit of the byte.
                    flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
                    const auto changed = parseMessage(flipped);
                    if (changed && (fromHostOf(code, host.publicKey(), *changed) || fromHostOf(code, "", *changed)))
                        QFAIL(qPrintable(QStringLiteral("bit %1 of byte %2 flipped in %3 still holds")
                                             .arg(bit).arg(at).arg(QString::fromStdString(payload))));
                }
        }
    }

    // What a joined program writes holds under the key it names, and under
    // nothing else: not another game's, not with a bit changed anywhere.
    void onlyASeatsOwnKeySignsForIt()
    {
        // A seat's key signs, and another key tries to pass for it. Any game code will do, so it
        // comes from a third fresh key.
        const SigningKey seat = SigningKey::generate();
        const SigningKey other = SigningKey::generate();
        const std::string code = SigningKey::generate().code();
        const std::vector<Message> messages{
            {.kind = Kind::Claim, .id = id, .seats = {2, 3}, .counter = 1, .commit = commit},
            {.kind = Kind::Reveal, .counter = 6, .value = commit},
            {.kind = Kind::Press, .counter = 2, .seat = 3, .n = 17},
            {.kind = Kind::Beat, .counter = 3},
            {.kind = Kind::Sync, .counter = 4, .n = 400},
            {.kind = Kind::Leave, .counter = 5},
        };
        for (Message m : messages) {
            // These messages name the signer's own key, and signedByItsKey checks the signature
            // against that key.
            m.key = seat.publicKey();
            m.sig = seat.sign(signedText(code, m));
            const std::string payload = encode(m);
            const auto read = parseMessage(payload);
            QVERIFY(read.has_value());
            QVERIFY(signedByItsKey(code, *read));
            // A seat's message does not pass as the host's, even when the seat's key is offered as
            // the host key.
            QVERIFY(!fromHostOf(code, seat.publicKey(), *read));  // no joined program writes for the host
            QVERIFY(!signedByItsKey(other.code(), *read));

            // The copy swaps in another key but keeps the seat's signature, so the check fails.
            Message posing = *read;
            posing.key = other.publicKey();
            QVERIFY(!signedByItsKey(code, posing));
            // Here other signs a text built from the read message, which names the seat's key. The
            // copy names other's key, so what was signed does not match it.
            posing.sig = other.sign(signedText(code, *read));
            QVERIFY(!signedByItsKey(code, posing));

            // Every single-bit change must either stop the parse or break signedByItsKey.
            for (std::size_t at = 0; at < payload.size(); ++at)
                for (int bit = 0; bit < 8; ++bit) {
                    std::string flipped = payload;
                    flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
                    const auto changed = parseMessage(flipped);
                    if (changed && signedByItsKey(code, *changed))
                        QFAIL(qPrintable(QStringLiteral("bit %1 of byte %2 flipped in %3 still holds")
                                             .arg(bit).arg(at).arg(QString::fromStdString(payload))));
                }
        }
    }

    // The shared dice are the ChaCha20 keystream of RFC 8439: its own
    // example block, and faces from every keystream byte below 252.
    void sharedDiceFollowTheStandard()
    {
        // The key bytes run from 0 to 31, with a fixed nonce. Block counter 1 is asked for below,
        // and its first 16 bytes are compared with the expected hex.
        std::uint8_t key[32], nonce[12]{0, 0, 0, 0x09, 0, 0, 0, 0x4a, 0, 0, 0, 0};
        for (int k = 0; k < 32; ++k)
            key[k] = static_cast<std::uint8_t>(k);
        const std::vector<std::uint8_t> block = SharedDice::keystream(key, nonce, 1, 16);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(block.data()), 16).toHex(),
                 QByteArray("10f1e7e4d13b5915500fdd1fa32071c4"));

        // The seed is read as at least 64 hex characters, two per key byte, which become the
        // 32-byte key for the reference keystream.
        const std::string seed = sharedSeed("AB12CD34EF", {newContribution(), newContribution()});
        std::uint8_t seedKey[32];
        for (int k = 0; k < 32; ++k)
            seedKey[k] = static_cast<std::uint8_t>(std::stoi(seed.substr(2 * k, 2), nullptr, 16));
        // The dice use an all-zero nonce and start at block 0, so the reference stream must too.
        static constexpr std::uint8_t zero[12]{};
        const std::vector<std::uint8_t> stream = SharedDice::keystream(seedKey, zero, 0, 4096);
        SharedDice dice(seed);
        std::array<int, 7> counts{};
        // Bytes from 252 up are skipped, because 252 is 42 × 6 and so byte % 6 is even only below
        // it. For example, byte 251 gives 251 % 6 = 5, face 6, while byte 253 draws nothing. Each
        // byte kept must match the dice's next face.
        for (const std::uint8_t byte : stream) {
            if (byte >= 252)
                continue;
            const int face = dice.nextFace();
            QCOMPARE(face, byte % 6 + 1);
            ++counts[face];
        }
        // Of 4096 bytes about 4032 fall below 252. Divided by 6, that is about 672 per face, and
        // the bounds leave room either side.
        for (int face = 1; face <= 6; ++face)  // about 680 each
            QVERIFY2(counts[face] > 550 && counts[face] < 810, qPrintable(QString::number(counts[face])));

        // A throw of two dice draws a third face only after a double.
        SharedDice again(seed);
        // Two dice from the same seed: one throws, the other draws single faces to show which
        // faces each throw takes.
        SharedDice single(seed);
        for (int k = 0; k < 200; ++k) {
            const std::vector<int> faces = again.throwFaces(true);
            QCOMPARE(faces[0], single.nextFace());
            QCOMPARE(faces[1], single.nextFace());
            // A double takes a third face, and any other pair takes two. The single dice draws the
            // same number, so both stay in step for all 200 throws.
            QCOMPARE(faces.size(), faces[0] == faces[1] ? std::size_t{3} : std::size_t{2});
            if (faces.size() == 3)
                QCOMPARE(faces[2], single.nextFace());
        }
    }

    void signingKeysAreNewEachTime()
    {
        const SigningKey a = SigningKey::generate();
        const SigningKey b = SigningKey::generate();
        QVERIFY(a.publicKey() != b.publicKey());
        // A key's code is the code gameCodeOf derives from its public key.
        QCOMPARE(a.code(), gameCodeOf(a.publicKey()));
        QVERIFY(signatureHolds(a.publicKey(), "climbfall", a.sign("climbfall")));
        QVERIFY(!signatureHolds(b.publicKey(), "climbfall", a.sign("climbfall")));
        // Changing one letter of the signed text makes the signature fail.
        QVERIFY(!signatureHolds(a.publicKey(), "climbfalL", a.sign("climbfall")));
    }

    // Each row pairs an address with the expected host, port and TLS. An empty host means the
    // address is refused.
    void brokerAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");  // empty: refused
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("tls");
        QTest::newRow("plain") << "mqtt://127.0.0.1:18830" << "127.0.0.1" << 18830 << false;
        // With no port given, mqtt defaults to 1883 and mqtts to 8883. A trailing slash is
        // allowed.
        QTest::newRow("plain, default port") << "mqtt://broker.example/" << "broker.example" << 1883 << false;
        QTest::newRow("TLS, default port") << "mqtts://broker.example" << "broker.example" << 8883 << true;
        // The brackets around an IPv6 host are dropped.
        QTest::newRow("IPv6") << "mqtt://[::1]:1884" << "::1" << 1884 << false;
        QTest::newRow("no scheme") << "127.0.0.1:1883" << "" << 0 << false;
        QTest::newRow("other scheme") << "http://127.0.0.1:1883" << "" << 0 << false;
        // A user name and password in the address are refused.
        QTest::newRow("credentials in the address") << "mqtt://user:pw@host:1883" << "" << 0 << false;
        QTest::newRow("port 0") << "mqtt://host:0" << "" << 0 << false;
        // Ports 0 and 70000 are refused, as is an empty port after the colon.
        QTest::newRow("port 70000") << "mqtt://host:70000" << "" << 0 << false;
        QTest::newRow("empty port") << "mqtt://host:" << "" << 0 << false;
        QTest::newRow("no host") << "mqtt://:1883" << "" << 0 << false;
    }

    void brokerAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, tls);
        const auto address = parseBrokerUrl(url.toStdString());
        // An address is accepted exactly when the row expects a host.
        QCOMPARE(address.has_value(), !host.isEmpty());
        if (!address)
            return;
        QCOMPARE(QString::fromStdString(address->host), host);
        QCOMPARE(address->port, port);
        QCOMPARE(address->tls, tls);
    }
};

// Gives the tests a main with a QCoreApplication, so they run without a display. The moc file must
// be included for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestNetMessage)
#include "tst_netmessage.moc"
