// A program whose version record has no internal name; the version tests read its file.
int main()
{
    return 0;
}
