/*
 * Keeps each code except zero; negative codes are kept too.
 */
namespace {

bool Ignore(int code) { return code == 0; }

}  // namespace

bool KeepCode(int code) { return !Ignore(code); }
