/* The FreeType modules of the page's build, in place of FreeType's own list (web/build_libraries.sh copies
 * it over include/freetype/config/ftmodule.h): the game draws two TrueType faces, anti-aliased and hinted by
 * their own instructions, so no other font format, auto-hinter or renderer is linked. */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
